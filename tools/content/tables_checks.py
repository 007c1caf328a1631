"""Checks the references between tables, and the rules that their readers rely on."""

import re

CARDS = range(872)
THEME_CARDS = range(350)
RELICS = range(165)
NO_SKILL = 999
# Enemy skill ids without a name: battle set-up takes them, so no monster may list one.
NAMELESS_SKILLS = range(816, 874)
EMPTY = -1
USE_SKILL = 108  # the one think action above the action rows that a turn can take
LAST_ACTION_ROW = 100
SCENARIO_BATTLES = (15, 19)


def leaves(value):
    """Yields the scalars of a checked value."""
    if isinstance(value, (list, dict)):
        for item in value.values() if isinstance(value, dict) else value:
            yield from leaves(item)
    else:
        yield value


def refer(values, allowed, what, marker=None):
    for value in leaves(values):
        if value != marker and int(value) not in allowed:
            value.place.fail(f"there is no {what} {value}")


def rows_of(table):
    return range(len(table))


MOST_IN_GROUP = 3
ENEMY_AREAS = 6


def footprint(size, entry):
    """The enemy areas that a monster of that size class takes from its group entry, or None
    where it cannot stand; areas are numbered row x 2 + column."""
    if size == 1:  # two rows deep
        return {entry, entry + 2} if entry < 4 else None
    if size == 2:  # the whole side, for the first enemy alone
        return set(range(ENEMY_AREAS)) if entry == 0 else None
    if size == 3:  # a row and the front of the next
        return {entry, entry + 1, entry + 2} if entry in (0, 2) else None
    if size == 4:  # a whole column
        return {entry, entry + 2, entry + 4} if entry < 2 else None
    return {entry}


def check_groups(table):
    sizes = [monster.size for monster in table("monster_dat_tbl2")]
    for group in table("monster_group_tbl"):
        members = [(entry, monster) for entry, monster in enumerate(group) if monster != EMPTY]
        if len(members) > MOST_IN_GROUP:
            group.place.fail(f"a group holds at most {MOST_IN_GROUP} monsters")
        taken = set()
        for entry, monster in members:
            areas = footprint(sizes[monster], entry)
            if areas is None or areas & taken:
                monster.place.fail(f"monster {monster} of size class {sizes[monster]} "
                                   f"has no room in area {entry}")
            taken |= areas


def check_monsters(table):
    monsters, groups = rows_of(table("monster_dat_tbl2")), rows_of(table("monster_group_tbl"))
    refer(table("monster_group_tbl"), monsters, "monster", EMPTY)
    check_groups(table)
    refer(table("monster_skill_tbl"), CARDS, "skill", NO_SKILL)
    for skill in leaves(table("monster_skill_tbl")):
        if int(skill) in NAMELESS_SKILLS:
            skill.place.fail(f"skill {skill} is a blank enemy row, which no monster may use")
    for name in ("map_monster_group_tbl", "map_elite_group_tbl", "map_chuu_boss_group_tbl"):
        refer(table(name), groups, "monster group", EMPTY)
        for labyrinth, floors in zip(table("dungeonData"), table(name)):
            # A floor that karma adds past the last reuses the last floor's list.
            if len(floors) < labyrinth.floors or not all(floors):
                floors.place.fail(f"{name} needs groups for each of {labyrinth.floors} floors")
    refer(table("map_boss_group_tbl"), groups, "monster group")

    order = table("mon_zukan_narabi_tbl2")
    refer([entry for entry in order if entry >= 0], monsters, "monster")
    for position, entry in enumerate(order):
        if order.index(entry) != position:
            entry.place.fail(f"{entry} is in the encyclopedia twice")
    for section, position in enumerate(table("mon_zukan_atama_tbl2")):
        if order[position] != -2 - section:
            position.place.fail(f"heading {-2 - section} is not at position {position}")


def check_behaviour(table):
    for think in table("btl_emy_thk_tbl"):
        refer(think.target_row, rows_of(table("btl_emy_tag_thk_tbl")), "target row")
        for record in think.records:
            refer(record.skill, CARDS, "skill")
            if record.action <= LAST_ACTION_ROW:
                refer(record.action, rows_of(table("btl_emy_act_tbl")), "action row")
        last = think.records[-1] if think.records else None
        if (not last or last.condition or last.extra_condition or last.use_limit
                or (last.action > LAST_ACTION_ROW and last.action != USE_SKILL)):
            think.records.place.fail("the last record must be an action that always holds")
    for choices in [*table("btl_emy_act_tbl"), *table("btl_emy_tag_thk_tbl")]:
        if not choices or choices[-1].chance != 100:
            choices.place.fail("the last choice must have a chance of 100")


def fixed_columns(table):
    return [column.squares for labyrinth in table("dungeonPieceData") for column in labyrinth]


def check_labyrinths(table):
    refer(table("dungeonKarmaListTbl"), rows_of(table("dungeonKarmaDataTbl")), "karma")
    refer([table("startUnLockCardIdx"), table("fastFloorPopRndUpCard")], THEME_CARDS, "theme card")
    refer([table("startUnLockHihouIdx"), table("fastFloorPopRndUpHihou")], RELICS, "relic")
    for cards, relics in zip(table("fastFloorPopRndUpCard"), table("fastFloorPopRndUpHihou")):
        if len(cards) != len(relics):
            relics.place.fail("a theme needs as many favoured relic sets as card sets")
    for squares in fixed_columns(table):
        for square in squares:
            refer(square.type, rows_of(table("pieceStr")), "square type", EMPTY)
            if square.type in SCENARIO_BATTLES:
                refer(square.extra, rows_of(table("monster_group_tbl")), "monster group")
    rare_columns = [column for layout in table("dungeonRarePieceData") for column in layout]
    for column in [*fixed_columns(table), *rare_columns]:
        types = [int(square.type) for square in column]
        if EMPTY in types and set(types[types.index(EMPTY) :]) != {EMPTY}:
            column.place.fail("a column's squares take its first rows, with no empty row between")
    refer(table("pieceLineDataIdxTbl"), rows_of(table("pieceLineDataTbl")), "line picture")
    refer(table("lastAreaLineChgTbl"), rows_of(table("pieceLineChgTbl")), "line pattern")
    for rule in [*table("dungeonStartWarpJyoukenTbl"), *table("dungeonClearWarpJyoukenTbl")]:
        refer(rule.result, rows_of(table("pinPointWarpTbl")), "warp")


def check_economy(table, missions):
    counters = set()
    for box in table("gatya_box_table"):
        for before, prize in zip(box, box[1:]):
            if prize.type < before.type:
                prize.type.place.fail("a box lists its cards, then its relics, then its stickers")
        for prize in box:
            refer(prize.type, range(3), "prize kind")
            refer(prize.item, (THEME_CARDS, RELICS, range(400))[prize.type], "prize")
            if prize.counter in counters - {EMPTY}:
                prize.counter.place.fail(f"counter {prize.counter} is used twice")
            counters.add(prize.counter)
    refer([mission.prerequisite for mission in missions], rows_of(missions), "mission", EMPTY)


def check_options(table):
    for count, names in zip(table("opt_idx_cnt"), table("opt_dat_str")):
        if any(names) and len(names) < count:
            names.place.fail(f"the option has {count} values, but {len(names)} names")


TEXT_TABLES = ("item_setumei_tbl", "item_flavor_tbl", "skill_setumei_tbl", "hihouName", "hihouSetumei",
               "hihouFlavor", "skill_name_tbl", "gameOverText")
# A code: the party-name code, the values and the coloured labels of a card description.
TEXT_CODE = re.compile(r"%(P[0-7]|[DN012])")
# Between full-width digits a full stop is a decimal point; four in a row trail off after a number.
DECIMAL_POINT = re.compile(r"(?<=[０-９])\.(?=[０-９])|(?<=[０-９])\.{4}")
REMARK = re.compile(r"\([^()]*\)")
# The few places where half-width letters or digits stand: once each; and the demon lord's
# half-width name in the two lines written with it, a relic's flavour and the first game-over hint.
# Everywhere else these tables write him full-width; the rest of such a line is checked.
HALF_WIDTH_ONCE = {"skill_setumei_tbl": ("LV", "1"), "hihouFlavor": ("II",)}
HALF_WIDTH_IN_LINE = {"hihouFlavor": {"ただしzuzや%P0といった一部の魔族は": "zuz"},
                      "gameOverText": {"ゾルコインが溜まったらどんどんzuzガチャを回して、": "zuz"}}


def check_text_characters(name, lines):
    """Refuses half-width letters, digits, spaces and signs outside the places that readers of the
    text tables expect them: letters and digits are written full-width."""
    left = {word: 1 for word in HALF_WIDTH_ONCE.get(name, ())}
    for line in lines:
        place = getattr(line, "place", None) or lines.place
        rest = TEXT_CODE.sub("", line)
        if line in HALF_WIDTH_IN_LINE.get(name, {}):
            rest = rest.replace(HALF_WIDTH_IN_LINE[name][line], "", 1)
        if "%" in rest:
            place.fail(f"'{line}': a % begins a code (%P0-%P7, %D, %N, %0-%2); write ％ in a text")
        rest = REMARK.sub(lambda remark: remark[0][1:-1], DECIMAL_POINT.sub("", rest))
        for word in (word for word in left if word in rest):
            left[word] -= 1
            if left[word] < 0:
                place.fail(f"'{line}': '{word}' stands half-width once in {name}; write it full-width")
            rest = rest.replace(word, "", 1)
        wrong = dict.fromkeys(c for c in rest if ord(c) < 0x80 or c.isspace() and c != "\u3000")
        if wrong:
            place.fail(f"'{line}' holds {''.join(wrong)!r}: write letters, digits, spaces and signs full-width")


def check_all(tables):
    def table(name):
        return tables[f"GDAT::{name}"]

    check_monsters(table)
    check_behaviour(table)
    check_labyrinths(table)
    check_economy(table, tables["jisseki_data_tbl"])
    check_options(table)
    refer([tile.hihouID for tile in tables["tile_hihou_tbl"]], RELICS, "relic")
    for name in TEXT_TABLES:
        check_text_characters(name, tables[f"ISTR::{name}"])
