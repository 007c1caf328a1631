"""What card faces and relic icons are put together from. All of it is shown at half its size."""

from kit import *
from kit.cards import CARD, CORNER, RARITIES, RELIC, card_frame, card_ground

# By card group: attack, support, hindrance, passive.
KINDS = (("broadsword", CRIMSON), ("round-star", TEAL), ("death-skull", VIOLET), ("ring", SILVER))
MANA_SOCKET = at(0, 0, 60, 60, oval(INK), inset(2, oval([AZURE.dark, AZURE.glow, INK], BRASS, 4)))
BAN = [inset(3, oval("none", CRIMSON.mid, 5)), path("M11 11L37 37", stroke=CRIMSON.mid, width=5)]


def first(index, name):
    return None if index else name


for group, (name, tone) in enumerate(KINDS):
    if group < 3:
        pattern(861 + group, first(group, "kCardBase"), *CARD, card_ground(tone))
    sign = figure(name, SILVER if group == 0 else tone, 0.9, 2)
    pattern(896 + group, first(group, "kKindIcon"), 48, 48, sign)
    if group < 3:
        pattern(934 + group, first(group, "kUnplayableKindIcon"), 48, 48, faded(0.7, sign), BAN)
pattern(757, "kReflectedAttackIcon", 48, 48, figure("shield-reflect", ROSE, 0.92, 2), sheet="system1")

for rank, (letters, metal) in enumerate(RARITIES):
    pattern(864 + rank, first(rank, "kCardFrame"), *CARD, card_frame(metal, rank + 1), MANA_SOCKET)
    pattern(870 + rank, first(rank, "kRelicFrame"), *RELIC, frame(metal, 2 * CORNER, 7),
            at(62, 10, 76, 40, box(INK, 20, metal, 3), label(letters, 30, metal, 0)),
            at(30, 196, 140, 3, rule(metal)), at(91, 188, 18, 18, gem(metal)))

pattern(869, "kRelicBase", *RELIC, box([DUSK, NIGHT, INK], 2 * CORNER))
pattern(875, "kEmptyCardSlot", *CARD, box(INK + "b0", CORNER, IRON.dark, 5),
        faded(0.5, at(70, 110, 60, 60, gem(IRON))))

for number, name, width, size, fill in ((876, "kCostDigits", 28, 44, WHITE), (921, None, 18, 34, WHITE),
                                        (886, "kPowerDigits", 26, 42, GOLD[:2]),
                                        (939, None, 26, 42, ROSE[:2])):
    for digit in range(10):
        # Wider than its cell, so that the label does not narrow it.
        glyph = at(-10, 0, width + 20, 44, label(str(digit), size, fill, 2.5))
        pattern(number + digit, first(digit, name), width, 44, glyph)

pattern(931, "kHitsSign", 24, 44, at(-10, 4, 44, 40, label("×", 26, GOLD[:2])))
pattern(932, "kVariableHitsMark", 26, 44, at(-10, 0, 46, 44, label("X", 42, GOLD[:2], 2.5)))
pattern(949, "kReflectedHitsSign", 24, 44, at(-10, 4, 44, 40, label("×", 26, ROSE[:2])))
