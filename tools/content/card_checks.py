"""What the battle rules assume of a card, read from the entries of effect_kinds.h."""

import dataclasses
import functools
import pathlib
import re

from content_files import Place

EFFECT_KINDS = pathlib.Path(__file__).resolve().parents[2] / "src/battle/skills/effect_kinds.h"

ATTACKS, HINDRANCE, HEAL, SUPPORT = range(11), 11, 12, 13
KINDS_OF_PATH = {
    "attack": {*ATTACKS}, "hit": {*ATTACKS, HINDRANCE}, "heal": {HEAL}, "support": {HEAL, SUPPORT},
    "hit+support": {*ATTACKS, HINDRANCE, HEAL, SUPPORT}, "any": {*ATTACKS, HINDRANCE, HEAL, SUPPORT},
}


# The values that each column may hold, by block of ids; the rules of the game assume no others.
THEMES, SPECIAL, SHEEP, UPGRADED, ENEMY = (range(0, 350), range(350, 360), range(360, 380),
                                           range(560, 660), range(660, 872))
COLUMN_RANGES = {
    "rank": range(0, 5), "cost": (0, 1, 2, 3, 5, 6, 7, 20), "magic": (0,), "hits": range(0, 7),
    "target": (0, 2, 3, 4, 5, 21, 22), "param1": range(-1, 101), "param2": range(-6, 251),
    "param3": range(0, 288), "effect_a": range(-1, 953), "effect_b": range(-1, 948),
}
BLOCK_RANGES = (
    (THEMES, {"levels": (2, 3), "kind": (0, 3, 4, 11, 12, 13), "power_per_level": range(0, 11),
              "power": range(0, 101)}),
    ((*SPECIAL, *SHEEP), {"levels": (0, 1, 2), "kind": (0, 3, 4, 11, 12, 13), "power_per_level": (0,),
                         "power": range(0, 101)}),
    (UPGRADED, {"levels": (2,), "kind": (0, 3, 4, 11, 12, 13), "power_per_level": (0,),
                "power": range(0, 101)}),
    (ENEMY, {"rank": (4,), "cost": (2,), "levels": (0,), "kind": (0, 3, 7, 8, 11, 13),
             "power_per_level": (0,), "power": range(0, 301)}),
)
FOE_KINDS = {*ATTACKS, HINDRANCE}

# Numbers that a description may write as they stand, because the rule of an effect fixes them
# rather than a column of the row. Any other number in a description is written from the row.
RULE_NUMBERS = {
    "kAddStrength": {"２"}, "kNextSpearTwice": {"２"}, "kNextCardTwice": {"２"},
    "kCheaperPerSlash": {"１"}, "kPowerFromGold": {"１"}, "kDearerCopyToDeck": {"１"},
    "kDearerWhenUsed": {"１"}, "kStrengthBySide": {"１"}, "kHitsPerReturn": {"１"},
    "kHitsPerSheep": {"１"}, "kDearerWithLevel": {"１"}, "kDiscardDear": {"１"},
    "kExileDearForMana": {"１"}, "kManaAgainstAiling": {"１"}, "kStatusesToMana": {"１"},
    "kFlinchWhenPoisoned": {"１"}, "kLifeGift": {"１"}, "kDearCardsCostDown": {"２"},
    "kFixedDamage": {"４"}, "kPoisonedAttacks": {"２"}, "kMoreGold": {"１.５"},
    "kFullHandOfOneCost": {"５"}, "kAddBubbles": {"５"}, "kNullify": {"１"},
    "kCannotFall": {"１"}, "kManaWhenAllyDying": {"１"}, "kFreeAtOneHp": {"１"},
    "kGatherSpeed": {"２０"}, "kRandomDowns": {"１", "４"},
    "kDropToOneHp": {"１"}, "kPowerAtOneHp": {"１"},
    "kFullRestore": {"１"}, "kCopyCheapCard": {"１"},
    "kDoubleCombo": {"２"}, "kMoreExperience": {"１.５"}, "kPowerOnOneTarget": {"１"},
}
# The same for a card whose own id carries a rule: card 231 grows dearer each time it is used.
CARD_RULE_NUMBERS = {231: {"１"}}
# "１" before a counter word counts one card, use, time or member, which the rule of the effect sets.
ONE_OF = re.compile(r"１(?=枚|回|度|つ|人|ターン|につき)")
# The short names that the faces still show on two lines; every other name of up to five
# characters stands in its first part alone.
SHORT_SPLIT_NAMES = {59, 113, 366}
# The sheep cards' faces show two lines, but for the one whose short name stands alone.
SHEEP_CARDS, ONE_LINE_SHEEP = range(360, 378), 368
# Japanese text and the few marks that a name may hold.
NAME_CHARACTERS = re.compile(r"[\u3041-\u3096\u30a1-\u30fa\u30fc\u3005\u4e00-\u9fff！？＆『』。]*")


@dataclasses.dataclass(frozen=True)
class EffectKind:
    name: str
    path: str
    column: str
    user: str
    aim: str
    fields: dict  # field -> what the effect makes of it

    def fields_needed(self, column):
        """The parameters that it reads whatever variant param3 picks."""
        amount = {"a": "param1", "b": "param2"}[column]
        return {amount if field == "amount" else field for field, meaning in self.fields.items()
                if field != "power" and not re.search(r"\b(98|99|100)\b", meaning)}


@functools.cache
def effect_kinds():
    entry = re.compile(r"//   path: (\S+), column: (\w+), user: (\w+), aim: (\w+)\n((?://   .*\n)*)"
                       r"constexpr int (k\w+) = (\d+);")
    return {int(number): EffectKind(name, path, column, user, aim,
                                    dict(re.findall(r"//   (\w+): (.*)", fields)))
            for path, column, user, aim, fields, name, number in entry.findall(EFFECT_KINDS.read_text())}


def check_columns(number, card):
    """Each column holds one of the values that its block of ids allows."""
    allowed = dict(COLUMN_RANGES)
    for block, ranges in BLOCK_RANGES:
        if number in block:
            allowed.update(ranges)
    for field, values in allowed.items():
        if card[field] not in values:
            card["place"].fail(f"{field} {card[field]} is not one of {format_values(values)}")


def format_values(values):
    return f"{values.start} to {values.stop - 1}" if isinstance(values, range) else ", ".join(map(str, values))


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
        aimed_at_foe = card["kind"] in FOE_KINDS
        if effect.aim == "foe" and not aimed_at_foe:
            fail(f"{effect.name} is meant for a card aimed at a foe")
        # An effect that works only on the foes' path reaches its ally through the user.
        if effect.aim == "ally" and aimed_at_foe and KINDS_OF_PATH[effect.path] - FOE_KINDS:
            fail(f"{effect.name} is meant for a card aimed at an ally")
        if shared := taken & effect.fields_needed(column):
            fail(f"both effects read {shared.pop()}")
        taken |= effect.fields_needed(column)


_UNSEEN = "changes nothing that the battle shows or that any rule reads"
_NO_SP_AP = "serves SP, AP or skill points, which no battler of this game has"
_NO_ITEMS = "serves stolen or dropped items, which no battle of this game hands out"
_ONLY_WITH = "only changes a kind that no row carries"
_NO_RESIZE = "restores a size that no battler of this game leaves"
_NO_OTHER_CONDITION = ("skips every later condition of use, so it would only cancel the condition "
                       "of another kind on its own card: such a card is written without that kind")
_SUMMONS = ("lets a summons be aimed at an empty place or at a doll, and nothing in this game "
            "summons or places dolls")
_NO_WEAPON = "asks for the weapon's attack in the one mode that always answers 0"
_NO_METAL_RULE = ("is read only by the test for metal-piercing cards, which no rule asks: an enemy "
                  "that takes 1 from every hit takes 1 from these cards too")
_FIXED_HEAL = ("heals the power of the row, which is what a heal card heals anyway: only one whose "
               "power grows by level would differ, by healing less than it shows")
_HIT_ON_ALLY = ("raises the battler that a hit lands on, and our hits aim at the other side or at "
                "both, so it would only strengthen the foes that it strikes")
_NO_READER = ("only marks the card or the action for a rule that nothing in the battle asks: no "
              "repeat of a card and nothing after a knock-out is decided by it")
_PREVIEW_ONLY = ("is read only by the turn-order preview of a card in hand: no rule moves a turn "
                 "for it once the card is used, so a card with it would show a change that never "
                 "comes")
_NO_EVASION = ("lets a card or skill reach a target that evades cards or skills, and no battler of "
               "this game does: the one evasion that happens is of an enemy's plain attack, which "
               "is no card and carries no effects")
# Kinds that no card or enemy skill needs to carry, and why.
EXEMPT_KINDS = {
    **dict.fromkeys((2, 3, 6, 7, 10, 11, 12, 13, 15, 16, 134, 187, 207, 312, 334, 350, 391, 479,
                     484, 495, 499, 501, 549), _UNSEEN),
    **dict.fromkeys((57, 283, 320, 328, 351, 530, 539), _NO_SP_AP),
    **dict.fromkeys((74, 261), _NO_ITEMS),
    **dict.fromkeys((120, 500), _ONLY_WITH),
    **dict.fromkeys((900, 901), _HIT_ON_ALLY),
    242: _NO_RESIZE,
    **dict.fromkeys((147, 519), _NO_READER),
    245: _NO_OTHER_CONDITION,
    319: _SUMMONS,
    353: _NO_WEAPON,
    79: _NO_METAL_RULE,
    72: _FIXED_HEAL,
    41: _NO_EVASION,
    907: _PREVIEW_ONLY,
}
# Kinds with a visible effect that no card or enemy skill carries yet.
UNPLACED_KINDS: set[int] = set()


def check_kinds_used(cards):
    """Every kind of effect_kinds.h is on a card or an enemy skill, or is listed above; a listed
    kind that a row takes up leaves its list."""
    used = {card[f"effect_{column}"] for card in cards for column in "ab"}
    for number, effect in effect_kinds().items():
        listed = number in EXEMPT_KINDS or number in UNPLACED_KINDS
        if listed == (number in used):
            place = Place(str(EFFECT_KINDS), 0)
            place.fail(f"{effect.name} is on a row and listed as unused" if listed
                       else f"{effect.name} is on no card or enemy skill")


def check_typed_numbers(number, card, written):
    """A description writes the row's numbers through {field}; a number typed into it is a second
    copy that goes stale, unless the rule of one of the card's effects fixes it."""
    allowed = set(CARD_RULE_NUMBERS.get(number, ()))
    for column in "ab":
        if effect := effect_kinds().get(card[f"effect_{column}"]):
            allowed |= RULE_NUMBERS.get(effect.name, set())
    for index, line in enumerate(written, 1):
        plain = ONE_OF.sub("", re.sub(r"%.|\{[^}]*\}", "", line))
        for typed in re.findall(r"[0-9０-９][0-9０-９.．]*", plain):
            if typed != "０" and typed not in allowed:
                card["place"].fail(f"text line {index} types the number {typed}: write it from the row")


def check_theme(cards):
    """No two cards of a theme share a name or a figure."""
    seen = set()
    for card in cards:
        for mark in ("".join(card["name"]), card["figure"]):
            if mark in seen:
                card["place"].fail(f"another card of the theme already has '{mark}'")
            seen.add(mark)


def check_names(cards):
    """Names are Japanese, split only where they are long, and no two cards share one, but for an
    upgraded card and its base."""
    owner = {}
    for number, card in enumerate(cards):
        parts, fail = card["name"], card["place"].fail
        if any(not NAME_CHARACTERS.fullmatch(part) for part in parts):
            fail("a name holds only Japanese letters and ！？＆『』。")
        if parts and not parts[0]:
            fail("a name has no second part without a first")
        joined = "".join(parts)
        if not joined or joined == "予備":
            continue
        split = len(parts) > 1 and bool(parts[1])
        if number < 660 and split != (len(joined) > 5 or card["base"] in SHORT_SPLIT_NAMES):
            fail("a name of up to five characters is one part" if split else "this name is split in two")
        if number in SHEEP_CARDS and split != (number != ONE_LINE_SHEEP):
            fail("the sheep cards but one show their names on two lines")
        base = card["base"]
        if owner.setdefault(joined, (base, parts)) != (base, parts):
            fail(f"'{joined}' already names card {owner[joined][0]}, or is split otherwise there")
