"""What the arcade's screens, signs and carpet show."""

from random import Random

from kit import *

from .palette import *

SCREEN = 160, 120
# On the slot machine's screen: five wheels, the enter key, the back key and the start button.
WHEELS = [(24 + 28 * i, 62, 24, 34) for i in range(5)]
# Each wheel with the arrow drawn above it.
TURNS = [(x, y - 6, w, h + 12) for x, y, w, h in WHEELS]
ENTER = 136, 103, 34, 18
BACK = 24, 103, 34, 18
START = 80, 78, 70, 26
PHONE = 60, 110
MARKS = [(12 + 12 * i, 86) for i in range(4)]


def _halo(canvas, draw, colour, width):
    """Neon: a soft spill of light round a bright core."""
    for spread_, alpha in (width * 3.2, "18"), (width * 2.2, "30"), (width * 1.4, "60"):
        draw(colour + alpha, spread_)
    draw(lighter(colour, 0.55), width * 0.55)


def neon_text(words, colour, height=30, font="script", tube=1.6):
    """A sign of glass tubes, its letters `height` high on a clear ground."""
    probe = Canvas(10, 10)
    wide = probe.text_width(words, height, font) + height * 1.4
    sign = Canvas(wide, height * 2, scale=12)

    def draw(ink, width):
        sign.text(words, wide / 2, height, height, None, font, outline=ink, width=width)

    _halo(sign, draw, colour, tube)
    return sign


def neon_arrow(colour, length=30):
    sign = Canvas(length * 1.6, length * 0.9, scale=12)
    shaft = [(length * 0.2, length * 0.45), (length * 1.3, length * 0.45)]
    head = [
        (length * 1.0, length * 0.15),
        (length * 1.35, length * 0.45),
        (length * 1.0, length * 0.75),
    ]

    def draw(ink, width):
        sign.line(shaft, ink, width)
        sign.line(head, ink, width)

    _halo(sign, draw, colour, 1.8)
    return sign


# Little pictures that mean the machines, the same wherever they are drawn.


def draw_icon(canvas, which, x, y, size, colour, ink=NIGHT):
    with canvas.at(x, y, scale=size / 40):
        if which == "gun":
            canvas.path(
                "M -18 -9 L 14 -9 L 16 -5 L 16 -1 L -4 -1 L -6 6 L -2 17 L -12 17 "
                "L -16 3 L -18 -1 Z",
                colour,
            )
            canvas.rect(12, -12, 4, 4, colour)
            canvas.arc(-5, 2, 4, 90, 270, colour, 2)
        elif which == "car":
            canvas.path(
                "M -19 6 L -17 -2 L -9 -4 L -4 -12 L 8 -12 L 13 -4 L 19 -2 L 19 6 Z", colour
            )
            canvas.rect(-2.5, -10, 9, 6, ink, r=1)
            canvas.polygon([(-4, -10), (-3, -10), (-3, -4), (-8, -4)], ink)
            for side in -10, 10:
                canvas.circle(side, 7, 5.5, colour, ink, 2)
                canvas.circle(side, 7, 2, ink)
        elif which == "sword":
            with canvas.at(0, 0, turn=45):
                canvas.polygon([(-2.6, -8), (2.6, -8), (2.6, -23), (0, -27), (-2.6, -23)], colour)
                canvas.rect(-10, -8, 20, 4, colour, r=2)
                canvas.rect(-2, -4, 4, 11, colour, r=1)
                canvas.circle(0, 10, 3.4, colour)
        elif which == "basket":
            canvas.circle(0, 0, 16, colour)
            canvas.line([(-16, 0), (16, 0)], ink, 2)
            canvas.line([(0, -16), (0, 16)], ink, 2)
            canvas.arc(-19, 0, 13, 50, 130, ink, 2)
            canvas.arc(19, 0, 13, 230, 310, ink, 2)
        elif which == "coin":
            canvas.circle(0, 0, 16, colour, darker(colour, 0.35), 2.5)
            canvas.text("7", 0, 0, 17, darker(colour, 0.45), "block")
        elif which == "lock":
            canvas.arc(0, -6, 8, -90, 90, colour, 4)
            for side in -8, 8:
                canvas.line([(side, -6), (side, -1)], colour, 4)
            canvas.rect(-13, -2, 26, 20, colour, r=3)
            canvas.circle(0, 6, 3, ink)
            canvas.line([(0, 6), (0, 12)], ink, 2.4)


def _screen(top, bottom, border):
    screen = Canvas(*SCREEN)
    screen.rect(0, 0, *SCREEN, gradient((0, 0), (0, SCREEN[1]), top, bottom))
    for y in range(0, SCREEN[1], 3):
        screen.rect(0, y, SCREEN[0], 1, "#00000022")
    screen.rect(3, 3, SCREEN[0] - 6, SCREEN[1] - 6, None, border, 1.6, 6)
    return screen


def _letter_boxes(screen, word, shown, colour, y=66, size=26, ink=None):
    """The pass's five places, with the letters of `shown` written in theirs."""
    for i, letter in enumerate(word):
        x = 80 + (i - 2) * (size + 3)
        lit = i in shown
        screen.rect(
            x - size / 2,
            y - size * 0.65,
            size,
            size * 1.3,
            colour if lit else "#ffffff14",
            colour,
            1.4,
            3,
        )
        if lit:
            screen.text(letter, x, y, size * 0.72, ink or NIGHT, "block")
        else:
            screen.rect(x - size * 0.28, y + size * 0.4, size * 0.56, 2, colour + "90")


# A machine asleep is a dark screen in dim ink, against the lit game that the pass wakes it to.
ASLEEP = "#08070f", "#030306"


def _dim(colour):
    return darker(colour, 0.5)


def idle_screen(word, shown, which, colour):
    """A machine asleep until the pass: which letters of it this machine knows, and where."""
    dim = _dim(colour)
    screen = _screen(*ASLEEP, dim)
    draw_icon(screen, which, 30, 22, 24, dim, ASLEEP[0])
    draw_icon(screen, "lock", 130, 22, 20, dim, ASLEEP[0])
    screen.text("PASS", 80, 22, 13, darker(CREAM, 0.35), "block")
    _letter_boxes(screen, word, shown, colour)
    screen.text("ASLEEP", 80, 103, 11, dim, "block")
    return screen


def _road(screen):
    screen.polygon([(62, 40), (98, 40), (150, 117), (10, 117)], "#26263a")
    for i in range(5):
        top = 40 + i**1.6 * 8
        screen.polygon(
            [(79, top), (81, top), (82.5, top + 5 + i * 2), (77.5, top + 5 + i * 2)], AMBER
        )
    for side, sign in (62, -1), (98, 1):
        screen.line([(side, 40), (80 + sign * 70, 117)], PINK, 2.5)
    screen.rect(0, 14, 160, 26, gradient((0, 14), (0, 40), "#3b1a6b", "#ff6a9a"))
    screen.circle(80, 40, 12, "#ffcf5a")
    screen.rect(0, 38, 160, 3, "#2a0f45")


def logo_screen(which, colour):
    """A machine asleep seen from across the hall: its picture, dim on a dark screen."""
    dim = _dim(colour)
    screen = _screen(*ASLEEP, dim)
    screen.circle(80, 56, 34, None, dim, 2)
    draw_icon(screen, which, 80, 56, 44, dim, ASLEEP[0])
    return screen


def play_screen(which, colour):
    """A machine switched on, ready to play."""
    screen = _screen("#12143d", "#05060f", colour)
    if which == "car":
        _road(screen)
        draw_icon(screen, "car", 80, 98, 44, RED, "#12143d")
    elif which == "sword":
        # The duelling floor, running back to the horizon.
        floor = [(30, 82), (130, 82), (154, 115), (6, 115)]
        screen.polygon(floor, gradient((0, 82), (0, 115), "#1c1640", "#3a2470"))
        for u in 0.25, 0.5, 0.75:
            screen.line([(30 + 100 * u, 82), (6 + 148 * u, 115)], colour + "60", 1)
        screen.line([(30, 82), (130, 82)], colour + "a0", 1.2)
        for x, turn in (56, -20), (104, 20):
            with screen.at(x, 60, turn):
                draw_icon(screen, "sword", 0, 0, 60, CREAM if x < 80 else AMBER, "#12143d")
        screen.star(80, 52, 10, "#ffffff", points=8, inner=0.35)
    elif which == "gun":
        for x, y, r in (40, 58, 16), (88, 48, 12), (124, 70, 14):
            for ring_, shade in enumerate((RED, "#ffffff", RED, "#ffffff")):
                screen.circle(x, y, r * (1 - ring_ * 0.24), shade)
        with screen.at(88, 48):
            screen.circle(0, 0, 17, None, LIME, 2)
            for turn in 0, 90, 180, 270:
                with screen.at(0, 0, turn):
                    screen.line([(0, -22), (0, -10)], LIME, 2)
    screen.rect(52, 12, 56, 16, colour, r=4)
    screen.text("PLAY", 80, 20, 10, NIGHT, "block")
    return screen


def slot_standby():
    """Before the coin: the screen asks for one."""
    screen = _screen("#2a0a2a", "#0a0410", PINK + "a0")
    draw_icon(screen, "coin", 80, 54, 44, GOLD)
    screen.text("INSERT COIN", 80, 96, 12, "#ffb3e0", "block")
    screen.arrow(138, 70, 22, PINK, 180)
    return screen


def panel_start():
    screen = _screen("#3a0d4a", "#10041a", GOLD)
    screen.text("LUCKY 7", 80, 24, 15, GOLD, "block")
    for i, x in enumerate((46, 80, 114)):
        screen.text("7", x, 50, 20, (RED, PINK, RED)[i], "block")
    x, y, w, h = START
    screen.rect(x - w / 2, y - h / 2, w, h, LIME, r=7)
    screen.text("START", x, y, 12, NIGHT, "block")
    screen.text("the pass wakes the machines", 80, 104, 6.5, CREAM)
    return screen


def _key(screen, place, colour, ink):
    x, y, w, h = place
    screen.rect(x - w / 2, y - h / 2, w, h, colour, r=5)
    return x, y


def panel_lock():
    screen = _screen("#1a0f3d", "#070714", CYAN)
    screen.text("PASS", 80, 16, 11, CREAM, "block")
    for x, y, w, h in WHEELS:
        screen.rect(x - w / 2, y - h / 2, w, h, "#f4f0ff", CYAN, 1.6, 4)
        screen.polygon([(x - 5, y - h / 2 - 3), (x + 5, y - h / 2 - 3), (x, y - h / 2 - 9)], CYAN)
    with screen.at(*_key(screen, ENTER, LIME, NIGHT)):
        screen.line([(-7, 0), (-2, 5), (7, -6)], NIGHT, 3)
    with screen.at(*_key(screen, BACK, PINK, NIGHT)):
        screen.arrow(0, 0, 14, NIGHT, -90)
    return screen


def panel_open(order):
    """The pass accepted: the order in which the phone wants the machines played."""
    screen = _screen("#0d2a22", "#04100c", LIME)
    screen.text("PLAY IN TURN", 80, 14, 10, LIME, "block")
    # The phone that must be held while they are played, recording: drawn chosen in its slot of
    # the bar, inside the gold frame that the bar gives a chosen item.
    screen.rect(55, 21.5, 26, 24.5, "#b3a78c", GOLD, 2, 4)
    screen.rect(61, 24, 14, 19, "#20242a", CREAM, 1, 3)
    screen.rect(63, 27, 10, 11, "#1b2a5c", r=1)
    screen.circle(68, 32.5, 2.6, RED)
    screen.text("REC", 96, 33, 9, RED, "block")
    for i, which in enumerate(order):
        x = 22 + 38.5 * i
        screen.circle(x, 61, 14, "#ffffff14", LIME, 1.4)
        draw_icon(screen, which, x, 61, 19, CREAM, "#0d2a22")
        screen.text(str(i + 1), x, 84, 8, LIME, "block")
        if i < len(order) - 1:
            screen.arrow(x + 19.5, 61, 8, LIME, 90)
    with screen.at(*_key(screen, BACK, PINK, NIGHT)):
        screen.arrow(0, 0, 14, NIGHT, -90)
    return screen


def sword_plaque(word, shown):
    """The brass plate on the sword stand: the champion's name engraved in the same five places as
    the machines' screens, worn away but for the letters of `shown`."""
    plaque = Canvas(160, 80)
    plaque.rect(0, 0, 160, 80, gradient((0, 0), (160, 80), "#e8c46a", "#a87a2a"), r=6)
    engraved = "#3a2608"
    plaque.rect(4, 4, 152, 72, None, engraved, 1.2, 4)
    for x in 9, 151:
        for y in 9, 71:
            plaque.circle(x, y, 2.2, "#7a5418", "#f4dc96", 0.6)
    plaque.text("CHAMPION", 80, 17, 9, engraved, "block")
    size = 24
    dice = Random(3)
    for i, letter in enumerate(word):
        x, y = 80 + (i - 2) * (size + 3), 50
        if i in shown:
            plaque.text(letter, x, y, size * 0.8, engraved, "block")
            continue
        # Scratched through, down to bright metal.
        plaque.rect(x - size / 2, y - size * 0.6, size, size * 1.2, "#c9a250", r=2)
        for _ in range(9):
            top = dice.uniform(-0.55, 0.45) * size
            plaque.line(
                [(x - size * 0.45, y + top), (x + size * 0.45, y + top + dice.uniform(2, 7))],
                dice.choice(("#f8e6a8", "#8a6020")),
                dice.uniform(0.5, 1.1),
            )
    return plaque


# The phone


def phone_recorder(card=None):
    """The phone's recorder: four places for the presses it records. `card` is None on a machine's
    view; on the phone's own close-up, whether its card is in."""
    face = Canvas(*PHONE)
    face.rect(0, 0, *PHONE, gradient((0, 0), (0, PHONE[1]), "#1b2a5c", "#0a0f24"), r=7)
    face.circle(11, 16, 4.5, RED)
    face.text("REC", 31, 16, 10, CREAM, "block")
    if card is not None:
        ink = LIME if card else CREAM
        face.rect(23, 27, 14, 18, "#1b2a5c", ink, 1.2, 2)
        face.polygon([(32, 26.4), (37.6, 26.4), (37.6, 32)], "#1b2a5c")
        if card:
            face.rect(25.5, 33, 9, 9, ink, r=1)
        face.text("READY" if card else "NO CARD", 30, 54, 7, ink, "block")
    for i, (x, y) in enumerate(MARKS, 1):
        face.text(str(i), x, 70, 9, "#8fa2d6", "block")
    for x, y in MARKS:
        face.circle(x, y, 4.6, None, "#8fa2d6", 1)
    return face


def phone_cradle():
    """The back of the basket machine's cradle: the phone itself drawn in its place, silver rim,
    camera and recorder, and an arrow down to the button that the phone records."""
    back = Canvas(50, 80)
    back.rect(0, 0, 50, 80, "#14102e", r=6)
    back.rect(10, 3, 30, 61, "#b8bfcc", r=5)
    back.rect(11.5, 4.5, 27, 58, "#1e2030", r=4)
    back.rect(13, 10, 24, 44, gradient((0, 10), (0, 54), "#1b2a5c", "#0a0f24"), r=2)
    back.circle(25, 7.2, 1.3, "#05060c")
    back.circle(17.5, 17, 2.8, RED)
    back.text("REC", 29, 17, 5.5, CREAM, "block")
    for i in range(4):
        back.circle(16 + 6 * i, 45, 2.2, None, "#8fa2d6", 0.9)
    back.rect(20, 58, 10, 1.6, "#8a90a0", r=0.8)
    back.arrow(25, 73, 9, CYAN, 180)
    return back


def phone_mark(colour=LIME):
    mark = Canvas(14, 14, scale=30)
    mark.circle(7, 7, 6.8, colour + "50")
    mark.circle(7, 7, 4.6, colour)
    return mark


def phone_error():
    mark = Canvas(54, 20, scale=20)
    mark.rect(0, 0, 54, 20, RED, r=4)
    mark.text("WRONG", 27, 10, 10, "#ffffff", "block")
    return mark


def phone_code(code):
    face = Canvas(*PHONE)
    face.rect(0, 0, *PHONE, gradient((0, 0), (0, PHONE[1]), "#1d5c3a", "#07190f"), r=7)
    face.text("PAD", 30, 16, 8, LIME, "block")
    draw_icon(face, "lock", 30, 34, 13, LIME, "#1d4c33")
    face.text(code, 30, 64, 17, "#ffffff", "block")
    for x, y in MARKS:
        face.circle(x, y + 8, 4.2, LIME)
    return face


def phone_idle():
    """The phone as it lies about: a locked screen."""
    face = Canvas(*PHONE)
    face.rect(0, 0, *PHONE, gradient((0, 0), (0, PHONE[1]), "#5b2a8c", "#12083a"), r=7)
    face.circle(30, 50, 14, "#ffffff18")
    face.circle(30, 50, 8, "#ffffff30")
    face.rect(22, 96, 16, 2.4, "#ffffff80", r=1)
    return face


# The hall


def carpet(seed=0):
    """Night blue, strewn with neon squiggles, rings and stars."""
    dice = Random(seed)
    tile = Canvas(200, 200, "#191a48", scale=5)
    for _ in range(55):
        x, y, colour = dice.uniform(0, 200), dice.uniform(0, 200), dice.choice(NEONS) + "b0"
        kind = dice.randrange(4)
        with tile.at(x, y, dice.uniform(0, 360)):
            if kind == 0:
                tile.circle(0, 0, 5, None, colour, 2.2)
            elif kind == 1:
                tile.line([(-8, 0), (-4, -4), (0, 0), (4, -4), (8, 0)], colour, 2.2)
            elif kind == 2:
                tile.star(0, 0, 5, colour, points=4, inner=0.4)
            else:
                tile.polygon([(0, -5), (5, 4), (-5, 4)], None, colour, 2)
    return tile


def score_board():
    board = Canvas(120, 150)
    board.rect(0, 0, 120, 150, "#0a0b1c", r=5)
    board.rect(3, 3, 114, 144, None, CYAN, 1.4, 4)
    board.text("HIGH SCORES", 60, 16, 10, CYAN, "block")
    names = ["ACE", "ZED", "KIM", "BOB", "LU ", "MAX", "DOT"]
    for i, name in enumerate(names):
        y = 36 + i * 16
        board.text(f"{i + 1}.", 18, y, 8, PINK, "block")
        board.text(name, 44, y, 8, CREAM, "block")
        board.text(f"{(9 - i) * 1130:06d}", 90, y, 8, LIME, "block")
    return board


def poster(title, colour, seed=1):
    dice = Random(seed)
    sheet = Canvas(70, 100)
    sheet.rect(0, 0, 70, 100, gradient((0, 0), (0, 100), darker(colour, 0.55), "#0b0b1e"))
    for _ in range(30):
        sheet.circle(dice.uniform(0, 70), dice.uniform(0, 70), dice.uniform(0.3, 1.1), "#ffffffb0")
    sheet.circle(35, 46, 20, colour)
    sheet.circle(42, 40, 15, darker(colour, 0.55))
    sheet.polygon([(20, 72), (35, 30), (50, 72)], CREAM)
    sheet.circle(35, 54, 4, CYAN)
    sheet.polygon([(20, 72), (14, 84), (26, 76)], RED)
    sheet.polygon([(50, 72), (56, 84), (44, 76)], RED)
    sheet.text(title, 35, 90, 9, CREAM, "block")
    return sheet


def marquee(words, colour, width=160, height=36):
    sign = Canvas(width, height)
    sign.rect(0, 0, width, height, gradient((0, 0), (0, height), darker(colour, 0.35), "#0b0b1e"))
    sign.rect(2, 2, width - 4, height - 4, None, lighter(colour, 0.4), 1.6, 4)
    sign.text(
        words, width / 2, height / 2, height * 0.46, "#ffffff", "block", outline=darker(colour, 0.5)
    )
    return sign


def card_sign():
    """The plate over the slot machine's side pocket: a memory card down in the pocket, a hook
    reaching in over it, and an arrow out: the card is there to be fished out, not put in."""
    sign = Canvas(48, 30)
    sign.rect(0, 0, 48, 30, "#10142e", CYAN, 1.6, 4)
    sign.rect(6, 9, 20, 18, "#04050c", CYAN, 1.2, 2)
    sign.polygon([(9, 15), (20, 15), (23, 18), (23, 26), (9, 26)], CREAM)
    for x in 11.5, 14.5, 17.5:
        sign.rect(x, 16.5, 1.6, 3, GOLD)
    sign.line([(16, 2), (16, 12), (17.5, 14), (19.5, 12.5)], GOLD, 1.6)
    sign.arrow(37, 15, 16, CYAN)
    return sign


def exit_sign():
    sign = Canvas(60, 22)
    sign.rect(0, 0, 60, 22, "#0f3d22", r=3)
    sign.text("EXIT", 32, 11, 11, "#c8ffd8", "block")
    sign.arrow(10, 11, 10, "#c8ffd8", -90)
    return sign


def night_street():
    """What the door opens on: a wet street at night."""
    view = Canvas(100, 200)
    view.rect(0, 0, 100, 200, gradient((0, 0), (0, 120), "#0b0f2a", "#3a2a6a"))
    dice = Random(5)
    for x in range(-5, 100, 22):
        top = dice.uniform(20, 70)
        view.rect(x, top, 20, 120, "#15183a")
        for wx in range(x + 3, x + 18, 5):
            for wy in range(int(top) + 4, 120, 7):
                view.rect(wx, wy, 2.5, 3.5, dice.choice(["#ffd97a", "#2a2f5a", "#2a2f5a", CYAN]))
    view.rect(0, 120, 100, 80, gradient((0, 120), (0, 200), "#1a1c34", "#2b2550"))
    for x in 20, 70:
        view.rect(x, 60, 1.5, 70, "#3a3a4a")
        view.circle(x + 0.7, 60, 4, "#ffe2a0")
        view.ellipse(x, 165, 10, 30, "#ffe2a030")
    return view


def wall_paper():
    """One repeat of the hall's walls: violet, with faint triangles and zigzags."""
    paper = Canvas(100, 100, "#2b2166", scale=4)
    for x, y, colour in (20, 25, PINK), (70, 70, CYAN), (75, 20, AMBER), (25, 75, LIME):
        paper.polygon([(x, y - 8), (x + 8, y + 6), (x - 8, y + 6)], None, colour + "48", 2)
    for y in 48, 98:
        paper.line([(x, y + (5 if x % 20 else 0)) for x in range(0, 101, 10)], VIOLET + "70", 1.6)
    return paper


def side_art(colour, which):
    """The side of a cabinet: a band of the machine's colour, a flash and its picture."""
    side = Canvas(60, 160)
    side.rect(0, 0, 60, 160, gradient((0, 0), (0, 160), darker(colour, 0.55), "#0c0a1e"))
    side.polygon([(0, 40), (60, 20), (60, 46), (0, 66)], colour + "c0")
    side.polygon([(0, 74), (60, 54), (60, 60), (0, 80)], lighter(colour, 0.4) + "a0")
    side.circle(30, 112, 20, "#0c0a1e", colour, 2)
    draw_icon(side, which, 30, 112, 26, colour, "#0c0a1e")
    return side


def prize_board():
    board = Canvas(120, 60)
    board.rect(0, 0, 120, 60, "#0a0b1c", r=6)
    board.rect(3, 3, 114, 54, None, AMBER, 1.6, 5)
    board.text("PRIZES", 60, 16, 12, AMBER, "block")
    for i, (x, colour) in enumerate(zip((22, 48, 74, 100), NEONS)):
        board.star(x, 40, 8, colour, points=5)
    return board
