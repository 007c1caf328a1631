"""The on-screen pad, and the action button with its icons for boarding, landing and taking off."""

from kit import *

DIRECTIONS = {"up": 0, "right_up": 45, "right": 90, "right_down": 135,
              "down": 180, "left_down": 225, "left": 270, "left_up": 315}


def pad(held=None):
    marks = []
    for angle in DIRECTIONS.values():
        lit = angle == held
        mark = (at(104, 26, 48, 44, arrow(0, GOLD if lit else SILVER)) if angle % 90 == 0
                else at(121, 34, 14, 20, gem(GOLD if lit else IRON)))
        marks.append(turned(angle, at(68, 6, 120, 104, glow(GOLD.dark)) if lit else "", mark))
    push = 0 if held is None else 16
    knob = turned(held or 0, at(88, 88 - push, 80, 80, turned(-(held or 0), medal(), inset(26, gem(AZURE)))))
    return [inset(10, oval(["#262050c0", "#0b0914c0"], INK, 7)), inset(11, oval(stroke=BRASS, width=4)),
            inset(72, oval(stroke=BRASS.mid + "50", width=1)), marks, knob]


image("sousa_key", 256, 256, pad())
for name, angle in DIRECTIONS.items():
    image(f"key_{name}", 256, 256, pad(angle))

for file, tone, rim in (("sousa_button", INDIGO, BRASS), ("sousa_button_push", AZURE, GOLD)):
    cells = {(0, 0): [medal(tone, rim), inset(38, gem(AZURE))]}
    for corner, shape in (((0, 128), "sailboat"), ((128, 128), "anchor"), ((128, 0), "feathered-wing")):
        cells[corner] = [medal(tone, rim), figure(shape, GOLD, 0.56)]
    image(file, 256, 256, [at(x, y, 128, 128, inset(4, cell)) for (x, y), cell in cells.items()])
