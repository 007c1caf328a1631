"""The card shop's stall: the shelves on the left, the keeper's counter on the right."""

from kit import *

WIDTH, HEIGHT = 520, 640
STRIPE = 52


def awning():
    return [at(x, 40, STRIPE, 44, box([tone.mid, tone.dark], 16, INK, 2))
            for x, tone in zip(range(0, WIDTH, STRIPE), (CRIMSON, BRASS) * WIDTH)]


def shelf(y):
    return at(34, y, 468, 26, box([WOOD.mid, WOOD.dark], 3, INK, 2))


image("set_037", WIDTH, HEIGHT, at(16, 50, 502, 584, box([WOOD.glow, INK], 8), frame(WOOD, 8, 8)),
      [shelf(y) for y in (234, 412, 590)], awning())
image("set_038", WIDTH, HEIGHT, at(0, 50, 504, 584, box([DUSK, INK], 8), frame(WOOD, 8, 8)),
      at(112, 76, 280, 220, glow(EMBER)), at(177, 112, 150, 150, figure("cowled", VIOLET, 1)),
      at(70, 186, 76, 76, figure("poker-hand", PARCHMENT, 1)), at(362, 186, 76, 76, figure("scales", BRASS, 1)),
      at(18, 256, 468, 26, box([WOOD.mid, WOOD.dark], 3, INK, 2)), awning())
