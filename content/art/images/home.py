"""The world behind the labyrinth gate, and the moving parts of the roulette."""

from kit import *

LAND = ("M120 250C150 110 330 70 470 120S700 40 880 90S1240 90 1280 260S1200 430 1230 540"
        "S980 690 820 620S560 700 420 630S130 620 160 470S100 350 120 250Z")
ROAD = "M260 520Q330 330 480 300T720 420T930 250T1130 430"
PLACES = [(210, 170, "peaks"), (420, 200, "pine-tree"), (670, 130, "ancient-ruins"),
          (880, 150, "castle"), (1080, 380, "spooky-house"), (670, 440, "village"),
          (210, 480, "cave-entrance"), (930, 490, "peaks"), (450, 490, "pine-tree")]

image("set_026", 1386, 740, box([DUSK, INK]), glow(AZURE, 0.5),
      faded(0.25, path(LAND, "none", AZURE.mid, 26)),
      path(LAND, [mix(WOOD.mid, NIGHT, 0.55), mix(WOOD.dark, INK, 0.5)], BRASS.dark, 4),
      f'<path d="{ROAD}" fill="none" stroke="{BRASS.mid}" stroke-width="4" stroke-dasharray="4 12"/>',
      [at(x, y, 110, 110, faded(0.6, figure(name, BRASS))) for x, y, name in PLACES])

image("set_034", 56, 56, inset(2, medal(CRIMSON, GOLD)), inset(16, gem()))
# At rest the arrow points to the left.
image("set_035", 200, 200, path("M34 100L68 80V92H128L142 82V118L128 108H68V120Z", GOLD, INK, 3))
