"""The parts that cards and relics share."""

import kit.palette
from kit.palette import AZURE, BRASS, GOLD, INK, NIGHT, ROSE, SILVER, VIOLET, WOOD, Tone, mix
from kit.parts import at, box, clipped, faded, glow, inset
from kit.pieces import frame, gem

CARD = (200, 280)
RELIC = (200, 230)
PICTURE = (168, 124)
CORNER = 16

BRONZE = Tone("#e9c9a4", "#b07f4e", WOOD.dark, WOOD.glow)
RARITIES = (("N", BRONZE), ("R", SILVER), ("HR", AZURE), ("SR", GOLD),
            ("UR", Tone("#fff0f6", ROSE.mid, VIOLET.mid, VIOLET.glow)))


def tone_of(record):
    """The tone that a card's or a relic's record names."""
    tone = getattr(kit.palette, record["tone"], None)
    return tone if isinstance(tone, Tone) else record["place"].fail(f"unknown tone '{record['tone']}'")


def card_ground(tone):
    """A card's face, lit from below in the colour of its kind, with a band for its name."""
    return clipped(CORNER, box([NIGHT, mix(NIGHT, tone.glow, 0.45), mix(tone.glow, tone.dark, 0.5)]),
                   at(0, 210, 200, 110, glow(tone.dark)), at(0, 138, 200, 84, faded(0.62, box(INK))))


def card_frame(metal, gems=0):
    """The rim of a card and of its picture, with gems along the picture's lower edge."""
    row = [at(93 + 18 * (index - (gems - 1) / 2), 131, 14, 14, gem(metal)) for index in range(gems)]
    return [at(14, 12, 172, 128, box(radius=4, stroke=metal, width=3)), frame(metal, CORNER, 7),
            inset(8, faded(0.35, box(radius=CORNER - 8, stroke=BRASS.light, width=1))), row]
