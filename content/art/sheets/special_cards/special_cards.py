"""The cards outside the themes, and the frames that only battles and lists need."""

from cards import read_cards
from kit import *
from kit.cards import CARD, CORNER, PICTURE, RARITIES, RELIC, card_frame, card_ground, tone_of

WOOL = Tone(WHITE, PARCHMENT, "#b9a98a", SILVER.glow)
PLATE = (200, 64)

pattern(1940, "kSheepCardBase", *CARD, card_ground(AZURE))
pattern(1941, "kSheepCardFrame", *CARD, card_frame(WOOL),
        at(0, 0, 60, 60, medal(AZURE, WOOL), figure("sheep", WOOL, 0.7)))

cards = read_cards()
for first_pattern, name, ids in ((1942, "kSheepCards", range(360, 378)),
                                 (1960, "kObstacleCards", range(350, 354)),
                                 (1964, "kDragonCards", range(355, 358))):
    for index, number in enumerate(ids):
        card = cards[number]
        pattern(first_pattern + index, None if index else name, *PICTURE, scene(card["figure"], tone_of(card)))

pattern(1967, "kEmptyRelicSlot", *RELIC, box([NIGHT, INK], 2 * CORNER, IRON.dark, 5),
        label("？", 96, IRON.mid, 0))
pattern(1968, "kDeckCaption", 120, 44, label("山札", 36))
pattern(1969, "kGraveyardCaption", 120, 44, label("墓地", 36))

# The power of a card that is being aimed, shown on its target.
pattern(1970, "kPowerPlate", 200, 160, at(0, 78, *PLATE, box([NIGHT + "e8", INK + "e8"], 32)))
for rank, (_, metal) in enumerate((*RARITIES, ("", WOOL))):
    name = {0: "kPowerPlateRim", 5: "kSheepPlateRim"}.get(rank)
    pattern(1971 + rank, name, 200, 160, at(0, 78, *PLATE, frame(metal, 32, 4)))
