"""The pictures of all five themes, from the cards' records."""

from cards import THEME_CARDS, read_cards
from kit import *
from kit.cards import PICTURE, tone_of

for number, card in zip(THEME_CARDS, read_cards()):
    theme, place = divmod(number, 70)
    pattern(950 + 165 * theme + place, None, *PICTURE, scene(card["figure"], tone_of(card)),
            sheet=f"theme_cards{theme}")
