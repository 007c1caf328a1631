"""Monsters, quests and event items: one record each, spread over the parallel tables of the game."""

import struct

from content_files import Place, placed
from cpp_tables import Shape, check, check_width, pad

NO_SKILL = 999
MONSTER_STATS = ("hp", "sp", "strength", "defence", "mind", "magic_defence", "agility", "exp", "gold")
MONSTER_FILE_COLUMNS = Shape("row", Shape("int32_t"), 15)

MONSTER = {
    "name": "", "model": 0, "variant": 0, "size": 0, "scale": 80, "level": 0, "element": 0,
    "race": 0, "hp": 100, "sp": 0, "strength": 100, "defence": 0, "mind": 0, "magic_defence": 0,
    "agility": 100, "exp": 0, "gold": 0, "steal": [], "think": 0, "skills": [], "flags": 0,
}
QUEST = {"name": "", "synopsis": [], "client": "", "place": "", "request": [], "reward": []}
ITEM = {"name": "", "description": [], "flavour": []}


def read_records(sections, kind, count, defaults, constants):
    """Returns records 0 to count - 1 of a kind; those that no file holds are all defaults."""
    records = {}
    for section in sections:
        if section.name != kind:
            continue
        if not (section.argument or "").isdigit() or int(section.argument) >= count:
            section.place.fail(f"a {kind} needs a number below {count}")
        if int(section.argument) in records:
            section.place.fail(f"{kind} {section.argument} is given twice")
        records[int(section.argument)] = section.record(constants, defaults)
    blank = {name: placed(value, Place(kind, 0)) for name, value in defaults.items()}
    return [records.get(number, blank) for number in range(count)]


def define_monsters(tables, sections):
    """Fills the monster tables, and returns the monster data file that battles read."""
    place = Place("monsters", 0)
    monsters = read_records(sections, "monster", tables.constants["GDAT::kMonsterCount"], MONSTER,
                            tables.constants)
    skill_sets = tables.shape("GDAT::monster_skill_tbl", place).size
    limits = {"model": tables.constants["GDAT::kEnemyModelCount"], "variant": 128,
              "think": tables.shape("GDAT::btl_emy_thk_tbl", place).size}
    data = struct.pack("<HH", 0, MONSTER_FILE_COLUMNS.size)
    for number, monster in enumerate(monsters):
        for field, limit in limits.items():
            if monster[field] not in range(limit):
                monster[field].place.fail(f"'{field}' must be 0 to {limit - 1}")
        if monster["skills"] and number >= skill_sets:
            monster["skills"].place.fail(f"only monsters below {skill_sets} can have skills")
        # The encyclopedia looks skills up by monster id, so a monster's skill set is its own row.
        skill_set = number + 1 if monster["skills"] else 0
        row = [*(monster[stat] for stat in MONSTER_STATS), *pad(monster["steal"], 3, -1),
               monster["think"], skill_set, monster["flags"]]
        data += struct.pack("<15i", *check(MONSTER_FILE_COLUMNS, row, place, f"monster {number}"))

    tables.define("GDAT::monster_dat_tbl2",
                  [{**m, "picture": m["model"] | m["variant"] << 8} for m in monsters], place)
    tables.define("GDAT::monster_skill_tbl",
                  [pad(m["skills"], 5, NO_SKILL) for m in monsters[:skill_sets]], place)
    names = placed([m["name"] for m in monsters], place)
    size = tables.shape("GDAT::monster_name_tbl", place).size
    tables.define("GDAT::monster_name_tbl", pad(names, size, ""), place)
    return data


# The quests without content hold three empty lines, but for these.
LONG_EMPTY_QUESTS = {48: 4}


def define_quests(tables, sections):
    place = Place("quests", 0)
    quests = read_records(sections, "quest", tables.constants["GDAT::kQuestCount"], QUEST,
                          tables.constants)

    def description(number, quest):
        if number >= tables.constants["GDAT::kFirstSubQuest"]:
            return [quest["client"], quest["place"], *pad(quest["request"], 3, ""),
                    *pad(quest["reward"], 2, ""), ""]
        is_main = number < tables.constants["GDAT::kMainQuestCount"]
        return pad(quest["synopsis"], 10 if is_main else LONG_EMPTY_QUESTS.get(number, 3), "")

    tables.define("GDAT::quest_name_tbl", [quest["name"] for quest in quests], place)
    tables.define("GDAT::quest_setumei_tbl", [description(*pair) for pair in enumerate(quests)], place)


def define_items(tables, sections):
    place = Place("items", 0)
    count = tables.shape("GDAT::item_nam_tbl", place).size
    items = read_records(sections, "item", count, ITEM, tables.constants)
    tables.define("GDAT::item_nam_tbl", [item["name"] for item in items], place)
    for table, field, per, width in (("ISTR::item_setumei_tbl", "description", 3, 21),
                                     ("ISTR::item_flavor_tbl", "flavour", 5, 22)):
        described = tables.shape(table, place).size // per
        for item in items[described:]:
            if item[field]:
                item[field].place.fail(f"only items below {described} can have a {field}")
        texts = [line for item in items[:described] for line in pad(item[field], per, "")]
        check_width(texts, width)
        tables.define(table, texts, place)
