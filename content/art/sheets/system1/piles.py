"""The signs of the deck and the graveyard."""

from kit import *

pattern(500, "kGraveyardIcon", 48, 48, emblem("tombstone", SILVER))
pattern(501, "kDeckIcon", 48, 48, emblem("card-draw", GOLD))
pattern(267, "kRunDeckCaption", 120, 44, label("デッキ", 36), sheet="system0")
