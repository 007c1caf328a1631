"""Cards and relics: one record each gives its table row, its texts and its picture (docs/cards.md)."""

import dataclasses
import functools
import pathlib
import re

from card_checks import (check_columns, check_effects, check_kinds_used, check_names, check_theme,
                         check_typed_numbers)
from content_files import Place, placed, read_constants, read_sections
from cpp_tables import check_width, pad

ROOT = pathlib.Path(__file__).resolve().parents[2]
VOCABULARY = ("data/card_tables.h", "data/relic_tables.h", "battle/skills/effect_kinds.h",
              "battle/cards/relics/relic_effects.h")

# In these fields a name needs no namespace.
CARD_NAMESPACES = {"rank": "rarity", "kind": "card_kind", "target": "card_target",
                   "effects": "effect", "motion": "card_motion", "param1": "card_mark",
                   "param2": "card_mark", "param3": "card_mark"}
RELIC_NAMESPACES = {"rank": "rarity", "effects": "relic"}

BY_KIND = -1  # as `motion`
BLANK_CARD = {
    "name": ["予備"], "rank": 0, "cost": 0, "levels": 1, "magic": 0, "kind": 0, "target": 0, "hits": 1,
    "power_per_level": 0, "power": 0, "effects": [], "param1": 0, "param2": -1, "param3": 0,
    "text": [], "figure": "card-random", "tone": "", "look": "", "motion": BY_KIND, "like": -1,
}
RELIC = {"name": [], "rank": None, "limit": 1, "effects": [], "text": [], "flavour": [],
         "figure": None, "tone": ""}

THEME_CARDS = range(0, 350)
UPGRADES = range(560, 660)
ENEMY_SKILLS = range(660, 872)
BLANK_ENEMY_ROWS = range(816, 872)  # kept empty: no name and no effects
# What a row is before its record says otherwise, where that differs from BLANK_CARD.
BLOCK_DEFAULTS = (
    (THEME_CARDS, {"levels": 2}),
    (range(355, 357), {"levels": 2}),
    (range(357, 360), {"text": ["説明"]}),
    (range(378, 380), {"rank": 4, "text": ["説明"]}),
    (UPGRADES, {"levels": 2}),
    ((566, 578, 640), {"text": ["予備"]}),
    (ENEMY_SKILLS, {"rank": 4, "cost": 2, "levels": 0}),
    (BLANK_ENEMY_ROWS, {"name": []}),
    ((*range(816, 822), 836, 870), {"motion": 0}),
    (range(858, 864), {"motion": 3}),
)

THEME_TONES = ("CRIMSON", "AZURE", "VIOLET", "GREEN", "EMBER")
RELIC_TONES = ((0, "BRASS"), *((20 + 18 * theme, tone) for theme, tone in enumerate(THEME_TONES)),
               (110, "ROSE"), (140, "TEAL"), (155, "GOLD"))

# The word that the names of each family hold.
FAMILY_WORDS = {"skillSlashNoTbl": "スラッシュ", "skillSpearNoTbl": "スピア",
                "skillChainNoTbl": "チェイン", "skillTobakuNoTbl": "賭博師", "skillZeniNoTbl": "銭"}

FULL_WIDTH = str.maketrans("0123456789-", "０１２３４５６７８９－")
NUMBER_FORMS = {None: str, "turns": lambda n: f"{n / 100:g}", "times": lambda n: f"{1 + n / 100:g}",
                "size": lambda n: str(abs(n))}
LABELS = "(?:%0除外|%1使用不可|%2保持)"


@functools.cache
def vocabulary():
    return read_constants([ROOT / "src" / header for header in VOCABULARY])


def _sections(content, folder):
    return [s for path in sorted((content / folder).glob("*.tables")) for s in read_sections(path)]


def _numbered_records(sections, kind, count, namespaces):
    """Returns the sections of a kind by number, with their short names made whole."""
    def qualify(tokens):
        scope = namespaces.get(tokens[0][0].rstrip(":"))
        return tokens[:1] + [(f"{scope}::{word}" if scope and re.fullmatch(r"k\w+", word) else word, place)
                             for word, place in tokens[1:]]

    found = {}
    for section in (s for s in sections if s.name == kind):
        if not (section.argument or "").isdigit() or int(section.argument) >= count:
            section.place.fail(f"a {kind} needs a number below {count}")
        if int(section.argument) in found:
            section.place.fail(f"{kind} {section.argument} is given twice")
        lines = [(place, qualify(tokens)) for place, tokens in section.lines]
        found[int(section.argument)] = dataclasses.replace(section, lines=lines)
    return found


def _fill(lines, numbers, place):
    """Returns lines with each {field} or {field:form} replaced by its number in full-width digits."""
    def number(match):
        if match[1] not in numbers or match[2] not in NUMBER_FORMS:
            place.fail(f"'{match[0]}' names no number of the record")
        return NUMBER_FORMS[match[2]](numbers[match[1]]).translate(FULL_WIDTH)

    return placed([placed(re.sub(r"\{(\w+)(?::(\w+))?\}", number, line), place) for line in lines], place)


def _finish_card(number, card, place):
    """Returns a record with what follows from it: effect columns, texts, motion, tone and look."""
    constants = vocabulary()
    effect_a, effect_b = pad(placed(list(card["effects"]), place), 2, constants["effect::kNone"])
    is_attack = card["kind"] <= constants["card_kind::kLastAttack"]
    looks = {constants["card_kind::kHindrance"]: "curse", constants["card_kind::kHeal"]: "heal"}
    numbers = {field: value for field, value in card.items() if isinstance(value, int)}
    motion = constants["card_motion::kAttack" if is_attack else "card_motion::kMagic"]
    return {
        **card, "place": place, "effect_a": effect_a, "effect_b": effect_b,
        "name": placed([placed(part, place) for part in card["name"]], place),
        "text": _fill(card["text"], numbers, place),
        "motion": motion if card["motion"] == BY_KIND else card["motion"],
        "tone": card["tone"] or (THEME_TONES[number // 70] if number in THEME_CARDS else "SILVER"),
        "look": card["look"] or ("blow" if is_attack else looks.get(card["kind"], "boost")),
    }


def _check_card_texts(number, card):
    fail = card["place"].fail
    if number in ENEMY_SKILLS and len(card["name"]) > 1:
        fail("an enemy skill's name has one part")
    check_width(card["name"], 11 if number in ENEMY_SKILLS else 5)
    check_width(card["text"], 20)
    for index, line in enumerate(card["text"], 1):
        plain = re.sub(f"{LABELS}+$", "", line) if index == len(card["text"]) else line
        if not line or "%" in re.sub("%[DN]", "", plain):
            fail(f"text line {index} is empty, or has a code that is unknown or out of place")
        if len(re.sub("%.", "", line)) > 18:
            fail(f"text line {index} has more than 18 characters besides its codes")


def read_cards(content=ROOT / "content"):
    """Returns every card and skill by id. `written` says whether it has a record of its own."""
    constants = vocabulary()
    sections = _sections(content, "cards")
    records = _numbered_records(sections, "card", constants["card_id::kCount"], CARD_NAMESPACES)
    pairs = next(s for s in sections if s.name == "GDAT::skillNoChangeTbl").rows(constants)[1:]
    base_of = {upgraded: base for base, upgraded in (row.values for row in pairs) if base in THEME_CARDS}

    drafts, cards = [], []
    for number in range(constants["card_id::kCount"]):
        card = dict(BLANK_CARD)
        for block, defaults in BLOCK_DEFAULTS:
            if number in block:
                card.update(defaults)
        section = records.get(number)
        model = section.record(constants, card)["like"] if section else -1
        if model >= number:
            section.place.fail("'like' must name an earlier card")
        model = model if model >= 0 else base_of.get(number, -1)
        if model >= 0:
            card = {**drafts[model], "tone": cards[model]["tone"], "like": -1}
        drafts.append(section.record(constants, card) if section else card)
        cards.append(_finish_card(number, drafts[-1], section.place if section else Place("cards", 0)))
        cards[-1]["written"] = section is not None
        cards[-1]["base"] = model if number in UPGRADES and model in THEME_CARDS else number
        _check_card_texts(number, cards[-1])
        if number in BLANK_ENEMY_ROWS and (cards[-1]["name"] or drafts[-1]["effects"]):
            cards[-1]["place"].fail(f"enemy row {number} stays blank: no name and no effects")
        check_columns(number, cards[-1])
        check_typed_numbers(number, cards[-1], drafts[-1]["text"])
        check_effects(cards[-1], number in ENEMY_SKILLS)
    check_names(cards)
    check_upgrade_steps(cards, base_of, constants["card_kind::kLastAttack"])
    cost_down = next((s for s in sections if s.name == "GDAT::skillCostDownTbl"), None)
    cost_down = {n for row in cost_down.rows(constants) for n in row.values} if cost_down else set()
    check_upgrade_costs(cards, base_of, cost_down)
    return cards


def check_upgrade_steps(cards, base_of, last_attack):
    """An attack card at its first level is shown as its upgraded card, with its own power and one
    step: that must be the upgraded card's power, or what it is said to do would not be what it does."""
    for upgraded, base in base_of.items():
        card, shown = cards[base], cards[upgraded]
        if card["kind"] <= last_attack and card["power"] + card["power_per_level"] != shown["power"]:
            card["place"].fail(f"power {card['power']} and a step of {card['power_per_level']} do "
                               f"not reach the {shown['power']} of its upgraded card {upgraded}")


def check_upgrade_costs(cards, base_of, cost_down):
    """A card at its first level is priced as its base, one less on the cost-down list, wherever it
    is described by its base: its upgraded card must cost that, or the shop would show one cost on
    its face and another in its description."""
    for upgraded, base in base_of.items():
        card, shown = cards[base], cards[upgraded]
        priced = max(card["cost"] - (1 if base in cost_down else 0), 0)
        if priced != shown["cost"]:
            shown["place"].fail(f"cost {shown['cost']} differs from the {priced} that its base card "
                                f"{base} costs at its first level")


def read_relics(content=ROOT / "content"):
    """Returns every relic by id."""
    constants = vocabulary()
    records = _numbered_records(_sections(content, "relics"), "relic", constants["kRelicCount"],
                                RELIC_NAMESPACES)
    relics = []
    for number in range(constants["kRelicCount"]):
        section = records.get(number) or Place(str(content / "relics"), 0).fail(f"relic {number} is missing")
        relic = section.record(constants, RELIC)
        for field in ("name", "effects", "text", "flavour"):
            if not relic[field] or "" in relic[field]:
                section.place.fail(f"'{field}' is missing or has an empty line")
        effects = pad(relic["effects"], 2, [constants["relic::kNone"], 0])
        if not all(isinstance(effect, list) and len(effect) == 2 for effect in effects):
            section.place.fail("an effect is written (name value)")
        text = _fill(relic["text"], {"value": effects[0][1], "value_b": effects[1][1]}, section.place)
        tone = relic["tone"] or next(tone for first, tone in reversed(RELIC_TONES) if number >= first)
        relics.append({**relic, "effects": effects, "text": text, "tone": tone, "place": section.place})
    return relics


def _define_texts(tables, name, records, field, per, width):
    place = Place(name, 0)
    size = tables.shape(name, place).size
    for record in records[size // per:]:
        if record[field]:
            record["place"].fail(f"only ids below {size // per} can have a {field}")
    texts = [line for record in records[:size // per] for line in pad(record[field], per, "")]
    check_width(texts, width)
    tables.define(name, pad(placed(texts, place), size, ""), place)


def define_cards(tables, content):
    """Fills the card tables; the families have to be there already."""
    place = Place("cards", 0)
    cards = read_cards(content)
    for first in THEME_CARDS[::70]:
        check_theme(cards[first:first + 70])
    check_kinds_used(cards)
    for family, word in FAMILY_WORDS.items():
        for card in (cards[number] for number in tables[f"GDAT::{family}"]):
            if card["written"] and word not in "".join(card["name"]):
                card["place"].fail(f"a card of {family} needs {word} in its name")
    tables.define("GDAT::skill_data_tbl", cards, place)
    tables.define("GDAT::skl_hatudou_motion_type", [card["motion"] for card in cards], place)
    _define_texts(tables, "ISTR::skill_name_tbl", cards, "name", 2, 11)
    _define_texts(tables, "ISTR::skill_setumei_tbl", cards, "text", 4, 20)


def define_relics(tables, content):
    relics = read_relics(content)
    tables.define("GDAT::hihouDataTbl", relics, Place("relics", 0))
    _define_texts(tables, "ISTR::hihouName", relics, "name", 2, 5)
    _define_texts(tables, "ISTR::hihouSetumei", relics, "text", 3, 22)
    _define_texts(tables, "ISTR::hihouFlavor", relics, "flavour", 5, 24)
