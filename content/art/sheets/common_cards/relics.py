"""The pictures of the relics, from their records."""

from cards import read_relics
from kit import *
from kit.cards import PICTURE, tone_of

for number, relic in enumerate(read_relics()):
    tone = tone_of(relic)
    pattern(1775 + number, None if number else "kRelics", *PICTURE, glow(tone),
            figure(relic["figure"], tone, 0.96))
