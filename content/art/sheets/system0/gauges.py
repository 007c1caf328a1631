"""Gauges. They are stretched sideways, so nothing in them varies from left to right."""

from kit import *


def filling(tone):
    return box([tone.light, tone.mid, tone.mid, tone.dark])


pattern(202, "kGaugeFrame", 100, 12, box([INK, DUSK], stroke=BRASS.dark, width=1), stretch=True)
pattern(203, "kHitPointBar", 10, 8, filling(GREEN), stretch=True)
pattern(204, "kMagicBar", 10, 8, filling(AZURE), stretch=True)
# The level gauge stands between the level above it and the points to the next level below it, one
# clear row from each.
pattern(672, "kLevelGaugeFrame", 100, 5, at(0, 1, 100, 4, box([INK, DUSK], stroke=IRON.dark, width=1)),
        stretch=True, sheet="system1")
pattern(671, "kLevelBar", 10, 5, at(0, 1, 10, 4, filling(GOLD)), stretch=True, sheet="system1")
# The volume bar is as high as its knob, so that both stand at the same y.
pattern(14, "kVolumeBar", 10, 28, at(0, 9, 10, 10, box(INK)), at(0, 10, 10, 8, filling(AZURE)),
        stretch=True)
pattern(362, "kVolumeKnob", 28, 28, medal(), inset(8, gem(AZURE)))
