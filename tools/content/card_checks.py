"""What the battle rules assume of a card, read from the entries of effect_kinds.h."""

import dataclasses
import functools
import pathlib
import re

EFFECT_KINDS = pathlib.Path(__file__).resolve().parents[2] / "src/battle/skills/effect_kinds.h"

ATTACKS, HINDRANCE, HEAL, SUPPORT = range(11), 11, 12, 13
KINDS_OF_PATH = {
    "attack": {*ATTACKS}, "hit": {*ATTACKS, HINDRANCE}, "heal": {HEAL}, "support": {HEAL, SUPPORT},
    "hit+support": {*ATTACKS, HINDRANCE, HEAL, SUPPORT}, "any": {*ATTACKS, HINDRANCE, HEAL, SUPPORT},
}
RANK_ENDS = (19, 36, 51, 63, 70)  # places in a theme


@dataclasses.dataclass(frozen=True)
class EffectKind:
    name: str
    path: str
    column: str
    user: str
    fields: dict  # field -> what the effect makes of it

    def fields_needed(self, column):
        """The parameters that it reads whatever variant param3 picks."""
        amount = {"a": "param1", "b": "param2"}[column]
        return {amount if field == "amount" else field for field, meaning in self.fields.items()
                if field != "power" and not re.search(r"\b(98|99|100)\b", meaning)}


@functools.cache
def effect_kinds():
    entry = re.compile(r"//   path: (\S+), column: (\w+), user: (\w+), aim: \w+\n((?://   .*\n)*)"
                       r"constexpr int (k\w+) = (\d+);")
    return {int(number): EffectKind(name, path, column, user, dict(re.findall(r"//   (\w+): (.*)", fields)))
            for path, column, user, fields, name, number in entry.findall(EFFECT_KINDS.read_text())}


def check_effects(card, is_enemy_skill):
    fail = card["place"].fail
    taken = set()
    for column in "ab":
        effect = effect_kinds().get(card[f"effect_{column}"])
        if not effect:
            continue
        if card["kind"] not in KINDS_OF_PATH[effect.path]:
            fail(f"{effect.name} only works on the path '{effect.path}'")
        if effect.column not in (column, "any"):
            fail(f"{effect.name} has to stand in column {effect.column}")
        if effect.user == ("party" if is_enemy_skill else "enemies"):
            fail(f"{effect.name} only serves the {effect.user}")
        if shared := taken & effect.fields_needed(column):
            fail(f"both effects read {shared.pop()}")
        taken |= effect.fields_needed(column)


def check_theme(cards):
    """A theme's ranks follow its order, and no two of its cards share a name or a figure."""
    seen = set()
    for place, card in enumerate(cards):
        rank = sum(place >= end for end in RANK_ENDS)
        if card["rank"] != rank:
            card["place"].fail(f"the card at place {place} of a theme has rank {rank}")
        for mark in ("".join(card["name"]), card["figure"]):
            if mark in seen:
                card["place"].fail(f"another card of the theme already has '{mark}'")
            seen.add(mark)
