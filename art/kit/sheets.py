"""Contact sheets: a room's views side by side, as the game would show them."""

from PIL import Image, ImageChops, ImageDraw, ImageFont

from .layout import BANNER, PICTURE

FONT = "DejaVuSans-Bold.ttf"


class Proof:
    """One view with its objects drawn in."""

    def __init__(self, title, picture):
        self.title = title
        self.picture = picture.resize(PICTURE[2:], Image.BICUBIC).convert("RGBA")
        self.targets = []

    def lay(self, sprite, box, angle=0, alpha=1, tint=None):
        sprite = sprite.resize((round(box.w), round(box.h)), Image.BICUBIC)
        shade = Image.new("RGBA", sprite.size, (tint or "#ffffff") + f"{round(255 * alpha):02x}")
        sprite = ImageChops.multiply(sprite, shade).rotate(-angle, Image.BICUBIC, expand=True)
        x, y = box.centre
        layer = Image.new("RGBA", self.picture.size)
        layer.paste(sprite, (round(x - PICTURE.x - sprite.width / 2), round(y - sprite.height / 2)))
        self.picture.alpha_composite(layer)

    def write(self, text, box, size, colour):
        x, y = box.centre
        font = ImageFont.truetype(FONT, round(size))
        ImageDraw.Draw(self.picture).text((x - PICTURE.x, y), text, colour, font, anchor="mm")

    def cell(self, width, outlined):
        scale = width / PICTURE.w
        image = self.picture.convert("RGB").resize((width, round(PICTURE.h * scale)), Image.LANCZOS)
        pen, font = ImageDraw.Draw(image), ImageFont.truetype(FONT, 11)
        caption = {"font": font, "stroke_width": 1, "stroke_fill": "black"}
        areas = [("", BANNER, "gray")] + [(t.name, t.area, "magenta") for t in self.targets]
        for name, area, colour in areas if outlined else []:
            x, y = (area.x - PICTURE.x) * scale, area.y * scale
            pen.rectangle((x, y, x + area.w * scale, y + area.h * scale), outline=colour)
            pen.text((x + 2, y), name.split("_")[-1], "white", **caption)
        pen.text((3, image.height - 15), self.title, "yellow", **caption)
        return image


def write_sheets(folder, proofs, icons, cell_width, outlined):
    """Writes sheet1.png and so on, and icons.png. Returns their paths."""
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        old.unlink()
    columns = 2 * PICTURE.w // cell_width
    cells = [proof.cell(cell_width, outlined) for proof in proofs]
    pages = [cells[i : i + columns**2] for i in range(0, len(cells), columns**2)]
    sheets = {f"sheet{i}.png": _tiled(page, columns) for i, page in enumerate(pages, 1)}
    if icons:
        sheets["icons.png"] = _tiled(icons, 6)
    for name, sheet in sheets.items():
        sheet.save(folder / name, compress_level=1)
    return [folder / name for name in sheets]


def _tiled(cells, columns):
    width, height = cells[0].width + 4, cells[0].height + 4
    size = width * min(columns, len(cells)), height * -(-len(cells) // columns)
    sheet = Image.new("RGBA", size, "#5b7478")
    for i, cell in enumerate(cells):
        sheet.alpha_composite(cell.convert("RGBA"), (i % columns * width, i // columns * height))
    return sheet.convert("RGB")


def write_state_sheets(folder, memories, state_names, rows_a_page=8):
    """For each remembered thing and each place that shows it, the place in each of the thing's
    states side by side: states1.png and so on. Returns their paths."""
    places = {}
    for thing, group, state, view, picture in memories:
        places.setdefault((thing, group), {}).setdefault(state, (view, picture))
    rows = []
    for (thing, _), states in sorted(places.items()):
        if len(states) < 2:
            continue
        cells = []
        for state, caption in enumerate(state_names[thing]):
            view, picture = states.get(state, ("", Image.new("RGB", (288, 180), "#303840")))
            cell = picture.copy()
            text = f"{thing}: {view} {caption}" if view else f"{thing}: {caption}, not shown here"
            ImageDraw.Draw(cell).text(
                (3, cell.height - 15),
                text,
                "yellow",
                ImageFont.truetype(FONT, 11),
                stroke_width=1,
                stroke_fill="black",
            )
            cells.append(cell)
        rows.append(cells)
    paths = []
    for i in range(0, len(rows), rows_a_page):
        page = rows[i : i + rows_a_page]
        columns = max(len(row) for row in page)
        sheet = Image.new("RGB", (292 * columns, 184 * len(page)), "#5b7478")
        for y, row in enumerate(page):
            for x, cell in enumerate(row):
                sheet.paste(cell, (x * 292, y * 184))
        paths.append(folder / f"states{i // rows_a_page + 1}.png")
        sheet.save(paths[-1], compress_level=1)
    return paths
