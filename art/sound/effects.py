"""The 45 effects. A function is named after its sound: `getitem` makes sndgetitem.ogg.

Each layer of a mix is (start, gain, sound). Whatever has a pitch is in the music's key.
"""

from numpy import random, tanh

from .foley import (
    bubble,
    bubbles,
    burst,
    buzzer,
    chime,
    creak,
    crinkle,
    hiss,
    latch,
    metal,
    motor,
    plastic,
    rasp,
    rattle,
    rub,
    slide,
    thud,
    whoosh,
    wood,
)
from .kit import (
    band,
    curve,
    decay,
    fade,
    flutter,
    hertz,
    in_room,
    mix,
    noise,
    shape,
    tone,
    unit,
)
from .master import master_effect
from .music import LOUDNESS as MUSIC

# Loudness of an effect's loudest 400 ms, in LU above the music. The frequent clicks are soft but
# not masked by it; everything else stands clearly above it.
SOFT, NORMAL, LOUD = 1, 5, 7

EFFECTS = {}


def effect(loudness=NORMAL, room=0.22):
    """Enters a recipe in EFFECTS, with how loud it is and how much of the room is heard."""

    def enter(recipe):
        name = "snd" + recipe.__name__
        EFFECTS[name] = lambda: master_effect(in_room(recipe(), room, 0.45), MUSIC + loudness)
        return recipe

    return enter


# Controls and signals


@effect(SOFT, room=0.08)
def btn():
    return mix((0, 1, chime("D5", 0.22)), (0, 0.5, wood(440, 0.06)))


@effect(SOFT, room=0.1)
def click():
    """A push button, down and up."""
    return mix(
        (0, 1, plastic(820, 0.16)), (0, 0.3, thud(240, 0.05)), (0.05, 0.7, plastic(1150, 0.16))
    )


@effect(SOFT, room=0.1)
def tick():
    return mix((0, 0.7, metal(1900, 0.32)), (0, 1, wood(760, 0.16)))


@effect(SOFT, room=0.1)
def lock():
    """A brass wheel climbing out of one notch and dropping into the next."""
    return mix(
        (0, 0.4, metal(1500, 0.05)), (0.028, 1, metal(1050, 0.3)), (0.028, 0.5, wood(340, 0.14))
    )


@effect(SOFT, room=0.05)
def beep():
    return buzzer("D6", 0.1)


@effect(room=0.05)
def beepreset():
    return mix((0, 0.9, buzzer("A5", 0.09)), (0.11, 1, buzzer("F6", 0.2)))


@effect(room=0.3)
def getitem():
    notes = [(0.04 + 0.07 * n, 1, chime(note, 0.8)) for n, note in enumerate(("A5", "D6", "A6"))]
    return mix((0, 0.4, rub(0.12, 900, 2500)), *notes)


@effect(room=0.3)
def lap1():
    """A switch, a fan spinning up and a warm start-up chord."""
    chord = [(0.1 + 0.05 * n, 0.6, chime(note, 1.4)) for n, note in enumerate(("F4", "C5", "A5"))]
    fan = shape(motor(0.8, 60, 260, 349), 0.5, 1, 0)
    return mix((0, 0.7, plastic(600)), (0.02, 0.2, fan), *chord)


# Doors, drawers and lids


@effect()
def closed():
    """A handle tried twice against a bolt that holds."""
    tries = [(0, 1, 900), (0.19, 0.85, 830)]
    return mix(
        *[(at, gain, rattle(metal(size), 0, 0.03, 0.055)) for at, gain, size in tries],
        *[(at + 0.025, gain, wood(size / 5, 0.32)) for at, gain, size in tries],
    )


@effect(room=0.35)
def opendoor():
    return mix(
        (0, 0.4, creak(0.12, metal(1300, 0.03), 50, 110)),
        (0.1, 1, latch(850)),
        (0.16, 0.7, wood(125, 0.3)),
        (0.3, 0.7, creak(1.0, wood(330, 0.05), 35, 110, 240, 310, 270, 120)),
        (0.3, 0.2, whoosh(1.0, 600)),
    )


@effect()
def opendrwr1():
    return mix(
        (0, 0.45, wood(300, 0.08)),
        (0.02, 0.9, slide(0.46, wood(210, 0.07), 900)),
        (0.43, 0.8, wood(240)),
        (0.45, 0.2, rattle(plastic(1300), 0, 0.05, 0.08)),
    )


@effect()
def closedrwr1():
    return mix(
        (0, 0.55, slide(0.3, wood(235, 0.07), 1300)),
        (0.26, 1, wood(165, 0.3)),
        (0.26, 0.5, thud(110)),
        (0.29, 0.15, rattle(plastic(1200), 0, 0.04, 0.09)),
    )


@effect()
def openbox():
    return mix(
        (0, 1, latch(1500)),
        (0.13, 0.55, creak(0.34, wood(620, 0.03), 90, 230, 380)),
        (0.47, 0.55, wood(350, 0.13)),
    )


@effect()
def closebox():
    return mix(
        (0, 0.1, whoosh(0.09, 900)),
        (0.07, 1, rattle(wood(290, 0.4), 0, 0.04)),
        (0.07, 0.5, thud(170, 0.3)),
        (0.13, 0.45, metal(1700, 0.2)),
    )


@effect()
def opencloset():
    """A magnetic catch lets go and a light door swings out."""
    return mix(
        (0, 0.7, plastic(700)),
        (0.008, 1, wood(215, 0.2)),
        (0.1, 0.55, creak(0.5, metal(780, 0.025), 260, 470, 520, 400)),
        (0.08, 0.2, whoosh(0.5, 700)),
    )


@effect()
def closecloset():
    return mix(
        (0, 0.2, creak(0.16, metal(780, 0.025), 450, 300)),
        (0.15, 1, rattle(wood(195, 0.4), 0, 0.065, 0.105)),
        (0.15, 0.4, thud(150, 0.25)),
        (0.255, 0.5, plastic(760, 0.1)),
    )


@effect(room=0.3)
def openwardrobe():
    """A tall old door groans, and the hangers stir behind it."""
    return mix(
        (0, 0.8, latch(620)),
        (0.05, 0.7, wood(115, 0.35)),
        (0.15, 0.85, creak(0.8, wood(230, 0.08), 22, 48, 95, 70, 30)),
        (0.6, 0.14, rattle(metal(2100, 0.25), 0, 0.13, 0.21)),
    )


@effect(room=0.3)
def closewardrobe():
    return mix(
        (0, 0.35, creak(0.3, wood(230, 0.08), 85, 60, 30)),
        (0.29, 1, wood(112, 0.45)),
        (0.29, 0.5, thud(85, 0.3)),
        (0.3, 0.5, latch(660)),
        (0.4, 0.1, rattle(metal(2200, 0.25), 0, 0.09, 0.2)),
    )


@effect()
def openfridge():
    """A rubber seal peels away, pops, and lets the air in."""
    return mix(
        (0, 0.5, creak(0.13, burst(0.012, 300, 1800), 70, 320)),
        (0.11, 1, thud(135, 0.3)),
        (0.11, 0.5, latch(520)),
        (0.13, 0.4, rub(0.5, 1300, 600, 350)),
        (0.26, 0.13, rattle(metal(2500, 0.2), 0, 0.08, 0.19)),
    )


@effect()
def closefridge():
    return mix(
        (0, 0.25, whoosh(0.17, 600)),
        (0.13, 1, thud(100, 0.36)),
        (0.135, 0.5, metal(230, 0.22)),
        (0.15, 0.2, rub(0.2, 900, 400)),
        (0.19, 0.09, rattle(metal(2650, 0.2), 0, 0.06, 0.14)),
    )


# Moving things


@effect()
def move1():
    return mix((0, 1, slide(0.42, wood(360, 0.04), 2600)), (0.38, 0.55, wood(280, 0.1)))


@effect(room=0.3)
def movechair():
    """Legs judder across floorboards."""
    return mix(
        (0, 1, creak(0.8, wood(150, 0.1), 45, 85, 105, 80, 50)),
        (0, 0.6, slide(0.85, wood(260, 0.06), 700)),
        (0.8, 0.7, rattle(wood(140, 0.2), 0, 0.07)),
    )


# Paper


@effect()
def openbook():
    return mix(
        (0, 0.5, creak(0.14, wood(520, 0.02), 45, 110)),
        (0.06, 0.7, rub(0.28, 900, 2400, 1400)),
        (0.12, 0.8, rasp(0.22, burst(0.02, 900, 4500), 70, 40)),
        (0.34, 0.9, thud(210, 0.12)),
    )


@effect()
def closebook():
    """The pages clap shut and the cover thumps down on the table."""
    return mix(
        (0, 0.25, rub(0.12, 2200, 900)),
        (0.1, 0.8, thud(175, 0.4)),
        (0.1, 0.5, burst(0.16, 500, 2800)),
        (0.1, 1, wood(230, 0.45)),
    )


@effect(room=0.15)
def paper():
    return mix((0, 1, crinkle(0.3, 260)), (0.24, 0.8, crinkle(0.32, 160)))


@effect(room=0.15)
def paperflip():
    return mix(
        (0, 0.45, crinkle(0.13, 200)),
        (0.05, 0.8, whoosh(0.24, 3200)),
        (0.25, 1, rattle(burst(0.07, 450, 4000), 0, 0.035)),
    )


# Tools


@effect()
def blade():
    """Steel bites in, and is drawn through."""
    return mix(
        (0, 1, wood(270, 0.14)),
        (0, 0.6, metal(1650, 0.45)),
        (0.05, 0.75, rasp(0.27, metal(2300, 0.02), 700, 350)),
        (0.3, 0.5, wood(420, 0.07)),
    )


@effect()
def saw():
    """Three strokes: the teeth cut on the push and skim on the pull."""
    starts = (0, 0.45, 0.89)
    return mix(
        *[(at, 1, rasp(0.26, wood(480, 0.025), 110, 290, 170)) for at in starts],
        *[(at + 0.25, 0.55, rasp(0.19, metal(1250, 0.03), 180, 380, 220)) for at in starts],
    )


@effect()
def clean():
    """A cloth goes back and forth until the surface squeaks."""
    return mix(
        (0, 0.9, rub(0.24, 700, 1700)),
        (0.21, 0.8, rub(0.22, 1500, 650)),
        (0.41, 1, rub(0.24, 750, 1900)),
        (0.62, 0.7, rub(0.22, 1600, 800)),
        (0.66, 0.5, creak(0.16, metal(1100, 0.012), 850, 1250, 1350)),
    )


@effect(room=0.15)
def scratch():
    strokes = ((0, 0.13), (0.16, 0.11), (0.3, 0.12), (0.46, 0.2))
    return mix(*[(at, 1, rasp(length, plastic(1500), 160, 520)) for at, length in strokes])


@effect()
def iron():
    """The plate is set down, breathes steam and glides over the cloth."""
    steam = shape(hiss(0.9, 3600), 0, 1, 0.7, 0.4, 0.15, 0)
    return mix(
        (0, 0.8, thud(160, 0.14)),
        (0.04, 1, steam),
        (0.06, 0.2, bubbles(0.35, 25, 1800, 4500)),
        (0.45, 0.6, rub(0.6, 500, 1000, 600)),
    )


@effect()
def spray():
    """The can is shaken, then pressed."""
    shakes = [(at, 0.9, rattle(metal(1750, 0.1), 0, 0.025)) for at in (0, 0.11, 0.22)]
    return mix(*shakes, (0.38, 0.4, plastic(1400)), (0.39, 1, fade(hiss(0.7, 5500), 0.015, 0.12)))


@effect(room=0.3)
def whip():
    """A quick slash that ends in a snap."""
    return mix(
        (0, 0.35, whoosh(0.2, 3000)),
        (0.17, 1, burst(0.3, 1200, 7000)),
        (0.2, 0.5, burst(0.3, 1800, 8000)),
        (0.17, 0.5, thud(300, 0.3)),
    )


# Water


@effect()
def water1():
    """A tap squeaks open and runs into a basin."""
    stream = mix((0, 1, bubbles(1.4, 700, 600, 4500)), (0, 0.4, hiss(1.45, 2600)))
    return mix(
        (0, 0.45, creak(0.16, metal(1400, 0.02), 500, 800, 700)), (0.12, 1, fade(stream, 0.15, 0.5))
    )


@effect()
def water2():
    """A slap on the surface, the hollow closing, and drops falling back."""
    return mix(
        (0, 0.8, burst(0.3, 400, 5000)),
        (0.04, 1, bubble(240)),
        (0.05, 0.6, shape(hiss(0.6, 2200) * flutter(0.6, 60, 0.4), 0, 1, 0.4, 0.12, 0)),
        (0.07, 0.6, shape(bubbles(0.7, 80, 450, 3000), 1, 0.5, 0.15)),
    )


@effect()
def spill():
    """A bottle glugs as it empties onto something."""
    glugs = [(0.135 * n, 1 - 0.08 * n, bubble(300 + 30 * n)) for n in range(6)]
    splatter = mix((0, 1, bubbles(0.95, 170, 700, 3800)), (0, 0.3, rub(1.0, 1500, 2400)))
    return mix(*glugs, (0.05, 0.7, fade(splatter, 0.1, 0.4)))


# Machines and toys


@effect()
def coffe():
    """A kitchen or office machine whirrs through its job; it is a printer too."""
    return mix(
        (0, 0.8, plastic(520)),
        (0.04, 1, motor(0.55, 90, 150, 150, 145)),
        (0.58, 0.5, plastic(640)),
        (0.6, 0.9, motor(0.7, 120, 175, 175, 100)),
        (0.35, 0.35, rub(1.0, 1800, 3200, 2200)),
        (0.5, 0.25, bubbles(0.8, 60, 700, 2200)),
    )


@effect()
def toy():
    drive = shape(motor(1.25, 160, 430, 520, 470, 560, 300), 1, 1, 0.8, 0.4)
    return mix(
        (0, 0.5, plastic(1300)), (0.04, 1, drive), (0.08, 0.45, slide(1.2, plastic(420), 300))
    )


@effect()
def horn():
    """Two reeds a third apart, sounded short and long."""

    def honk(seconds):
        settle = 1 - 0.06 * decay(seconds)
        reeds = sum(
            tone(hertz(note) * settle, (0.6, 1, 0.8, 0.5, 0.5, 0.6, 0.3)) for note in ("F4", "A4")
        )
        return fade(band(tanh(1.5 * unit(reeds)), 300, 3200), 0.012, 0.04)

    return mix((0, 1, honk(0.14)), (0.21, 1, honk(0.38)))


@effect()
def coin():
    """Through the slot, down the chute and onto the other coins."""
    piece = metal(2900, 0.4)
    return mix(
        (0, 0.7, piece),
        (0.05, 0.35, slide(0.25, metal(1300, 0.04), 160)),
        (0.3, 0.6, metal(480, 0.14)),
        (0.3, 1, rattle(piece, 0, 0.09, 0.155, 0.2, 0.235, 0.26)),
        (0.32, 0.4, rattle(metal(3500, 0.25), 0, 0.1)),
    )


@effect(room=0.3)
def ball():
    """A throw and three bounces; the air inside the ball pings."""
    bounce = mix((0, 1, thud(135, 0.17)), (0, 0.3, metal(930, 0.25)))
    return mix((0, 0.3, whoosh(0.2, 1100)), (0.2, 1, rattle(bounce, 0, 0.27, 0.46)))


@effect()
def sword():
    return mix(
        (0, 1, whoosh(0.3, 1700)),
        (0.12, 0.3, rasp(0.14, metal(3000, 0.1), 600, 1400)),
        (0.19, 0.4, metal(2350, 0.9)),
    )


# Shots


def shot(seconds, size):
    """A crack and a blast, overdriven as any microphone would be."""
    blast = mix(
        (0, 1, burst(seconds / 5, 1200, 8000)),
        (0, 1, burst(seconds, 200, 2200)),
        (0, 0.9, thud(size, seconds)),
    )
    return band(tanh(2.5 * blast), 50, 9000)


@effect(LOUD, room=0.45)
def gun():
    return mix((0, 1, shot(0.5, 80)), (0.12, 0.15, latch(1400)))


@effect()
def gun2():
    """Three rounds from an arcade cabinet's small loudspeaker."""
    zap = tone(curve(0.16, 1900, 600, 250), (1, 0, 0.3)) * decay(0.16)
    rounds = [mix((0, 1, shot(0.2, 150)), (0, 0.6, zap)) for _ in range(3)]
    return band(mix(*[(0.115 * n, 1, sound) for n, sound in enumerate(rounds)]), 260, 4200)


@effect(room=0.3)
def glass():
    """A pane bursts, and its shards come down after the shot that broke it."""
    falls = random.triangular(0.02, 0.1, 1.1, 60)
    shards = [
        (at, random.uniform(0.1, 0.6) * (1.2 - at), metal(random.uniform(2000, 6500), 0.2))
        for at in falls
    ]
    crash = noise(0.5, 1800, 9000) * decay(0.5) * flutter(0.5, 120, 0.6)
    return mix((0, 1, crash), (0, 0.7, metal(1150, 0.25)), *shards)
