"""The clutter of a lived-in room: books, pictures, crockery, house plants and containers."""

from .books import binders, book, book_row, book_stack
from .cloth import bunting, towels
from .containers import barrel, bucket, crate, oil_drum, paint_tin, pen_pot, tyre, waste_basket
from .crockery import bottle, jar, mug, plain_label, plate, teacup, vase
from .house_plants import broad_leaves, house_plant, succulent
from .pictures import painting, picture
