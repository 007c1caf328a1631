"""The signs of the deck and the graveyard."""

from kit import *

# The battle header writes the number of cards in the graveyard over the bottom right corner, so the
# tombstone keeps to the rest of its box.
pattern(500, "kGraveyardIcon", 48, 48, at(3, -2, 38, 38, emblem("tombstone", SILVER)))
pattern(501, "kDeckIcon", 48, 48, emblem("card-draw", GOLD))
pattern(267, "kRunDeckCaption", 120, 44, label("デッキ", 36), sheet="system0")
