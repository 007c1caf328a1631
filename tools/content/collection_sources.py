"""Names where each card, relic, event item and achievement that the collections count comes from,
and refuses a content set that leaves one of them out of reach."""

import argparse
import pathlib
import re

import tables
from content_files import Place, read_constants, run_tool, strip_comments, write_if_changed
from scripts.source import Names, parse

CARDS = range(350)  # the cards of the card collection: the five themes
RELICS = range(165)
CARD_PRIZE, RELIC_PRIZE = 0, 1
CARD_REWARD, RELIC_REWARD = 1, 2
NO_MISSION = -1
FULL_COLLECTIONS = 99

# What the game's own rules leave without a source. The first theme's row of the unlocked relics
# holds only the first member's starting relic, and no gacha box or achievement gives the others;
# a run hands them out for that run alone.
OUT_OF_REACH = {
    ("relic", 141): "the second member's starting relic is only lent for a run",
    ("relic", 142): "the third member's starting relic is only lent for a run",
}

# What each achievement counts: its first and last number, the counter, and the name in the game's
# code that raises it. `once` marks those reached by a single event, whose goal must be 1.
ACHIEVEMENTS = (
    (0, 0, "clearing the cave", "kClearAchievements", True),
    (1, 1, "opening the options", "mission::kOptionsOpened", False),
    (2, 2, "opening the help", "mission::kHelpOpened", False),
    (3, 3, "spins of the roulette", "mission::kRouletteSpins", False),
    (4, 9, "draws of the gacha", "mission::kFirstGachaDraws", False),
    (10, 10, "clearing labyrinth 1", "kClearAchievements", True),
    (11, 11, "clearing labyrinth 1 with karma", "mission::kFirstKarmaClear", True),
    (12, 20, "clearing labyrinths 2 to 10", "kClearAchievements", True),
    (21, 21, "five floors of the tower", "mission::kTowerFloor5", True),
    (22, 23, "clearing labyrinths 11 and 12", "kClearAchievements", True),
    (24, 24, "seven floors of the tower", "mission::kTowerFloor7", True),
    (25, 25, "clearing labyrinth 13", "kClearAchievements", True),
    (26, 26, "nine floors of the tower", "mission::kTowerFloor9", True),
    (27, 27, "clearing the tower", "kClearAchievements", True),
    (28, 33, "labyrinths cleared", "mission::kFirstClears", False),
    (34, 34, "changes of the formation in battle", "mission::kFormationChanges", False),
    (35, 35, "rewards exchanged after a battle", "mission::kRewardExchanges", False),
    (36, 36, "cards removed at a labyrinth shop", "mission::kCardRemovals", False),
    (37, 37, "SP spent at the altar", "mission::kSpSpent", False),
    (38, 38, "cards forged at the blacksmith", "mission::kCardsForged", False),
    (39, 42, "cards taken from the sheep", "mission::kFirstSheepCards", False),
    (43, 47, "monsters knocked out", "mission::kFirstKills", False),
    (48, 52, "strong monsters knocked out", "mission::kFirstStrongKills", False),
    (53, 56, "requests of the townspeople finished", "kSubQuestMissions", False),
    (57, 57, "gold held at once", "mission::kHoardGold", False),
    (58, 58, "cards used in one turn", "mission::kCardsUsedInTurn", False),
    (59, 59, "cards exiled in one turn", "mission::kCardsExiledInTurn", False),
    (60, 60, "cards drawn in one turn", "mission::kCardsDrawnInTurn", False),
    (61, 61, "a clear with a slim deck", "mission::kClearWithSlimDeck", True),
    (62, 62, "a battle won without cards", "mission::kWinWithoutCards", True),
    (63, 63, "the heaviest hit", "mission::kHeaviestHit", False),
    (64, 64, "the longest combo", "mission::kLongestCombo", False),
    (65, 65, "battles won without attacks", "mission::kWinWithoutAttacks", False),
    (66, 66, "strength raised at a win", "mission::kStrengthAtWin", False),
    (67, 67, "speed raised at a win", "mission::kSpeedAtWin", False),
    (68, 68, "poison given at once", "mission::kPoisonGiven", False),
    (69, 69, "gambles won in a row", "mission::kGambleStreak", False),
    (70, 70, "the party's level at a clear", "mission::kPartyLevelAtClear", False),
    (71, 74, "clears at karma 3, 5, 7 and 9", "mission::kClearAtKarma3", True),
    (75, 76, "labyrinths cleared at the top karma", "mission::kFirstTopKarmaClears", False),
    (77, 96, "clears with each theme", "mission::kFirstThemeClears", False),
    (97, 97, "the tower at karma 5", "mission::kTowerAtKarma5", True),
    (98, 98, "the tower at karma 9", "mission::kTowerAtKarma9", True),
    (99, 99, "collections completed", "mission::kFullCollections", False),
)


class Sources:
    """The sources found for each thing, by kind and number."""

    def __init__(self):
        self.found = {}

    def add(self, kind, number, source):
        self.found.setdefault((kind, int(number)), []).append(source)

    def of(self, kind, number):
        return self.found.get((kind, number), [])


def constant_array(code, name):
    match = re.search(rf"{name}\s*=\s*\{{([^}}]*)\}}", strip_comments(code))
    return [int(value) for value in match[1].split(",")] if match else []


def add_table_sources(sources, table, source_root):
    for kind, name in (("card", "GDAT::startUnLockCardIdx"), ("relic", "GDAT::startUnLockHihouIdx")):
        for theme, numbers in enumerate(table(name)):
            openers = ["a new game"] if theme == 0 else sources.of("theme", theme)
            for opener in [*openers, "the secret room's opening of every labyrinth"]:
                for number in numbers:
                    sources.add(kind, number, f"theme {theme} opened by {opener}")
    for box, prizes in enumerate(table("GDAT::gatya_box_table")):
        for prize in prizes:
            kind = {CARD_PRIZE: "card", RELIC_PRIZE: "relic"}.get(prize.type)
            if kind:
                sources.add(kind, prize.item, f"gacha box {box}")
    for number, row in enumerate(table("jisseki_data_tbl")):
        kind = {CARD_REWARD: "card", RELIC_REWARD: "relic"}.get(row.reward_type)
        if kind:
            sources.add(kind, row.reward_id, f"reward of achievement {number}")
    gacha_code = (source_root / "data/gacha_tables.h").read_text("utf-8")
    for relic in constant_array(gacha_code, "questHihouTbl"):
        sources.add("relic", relic, "the secret room's quest relics")


def script_names(source_root, libraries):
    headers = [*source_root.glob("shell/vocabulary/*.h"), *source_root.glob("script/*/*.h"),
               source_root / "platform/sound/sound_ids.h"]
    names = Names(read_constants(headers))
    for statements in libraries:
        for statement in statements:
            if statement.word == "define":
                names.define(statement)
    return names


FIELD_GRANTS = {"give": "item", "relic": "relic", "open-theme": "theme"}


def add_field_script_sources(sources, content_root, source_root):
    paths = sorted([*(content_root / "scripts").glob("*"), *(content_root / "maps").glob("*.script")])
    parsed = [(path, parse(path.read_text("utf-8"), path)) for path in paths]
    names = script_names(source_root, [statements for path, statements in parsed
                                       if path.suffix == ".library"])

    def walk(path, statements, owner):
        for statement in statements:
            inner = owner or statement.text
            for part in statement.text.split(";"):
                words = part.split()
                if len(words) == 2 and words[0] in FIELD_GRANTS:
                    number = names.number(words[1], statement.place)
                    sources.add(FIELD_GRANTS[words[0]], number,
                                f"`{part.strip()}` in {path.name} ({inner}, line {statement.place.line})")
            walk(path, statement.body, inner)

    for path, statements in parsed:
        walk(path, statements, None)


def bits_set(content_root):
    """The event bits that some scene or field script sets."""
    bits = set()
    for path in content_root.rglob("*"):
        if path.suffix in (".scene", ".script", ".library"):
            text = path.read_text("utf-8")
            bits.update(int(bit) for bit in re.findall(r"\bbit (\d+) on\b", text))
            bits.update(int(bit) for bit in re.findall(r"\bset-bit (\d+)\b", text))
    return bits


def add_scene_sources(sources, content_root, events):
    """A scene's grant counts when the scene can be played: an event that waits on a bit that
    nothing sets gives nothing."""
    for path in sorted((content_root / "labyrinth").rglob("*.scene")):
        heading = path.stem
        for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
            words = line.split()
            if len(words) == 2 and words[0] in ("scene", "event"):
                heading = " ".join(words)
                if words[0] == "event":
                    condition = events(int(words[1]))
                    heading = None if condition is None else heading + condition
            for part in line.split(";"):
                words = part.split()
                if heading and words and words[0] in ("relic", "item") and len(words) in (2, 3):
                    sources.add(words[0], int(words[1], 0),
                                f"labyrinth {heading} in {path.name}, line {number}")


EVENTS_PER_GATE = 20  # each open gate of `eventUnLockHensuuTbl` lets twenty more events appear


def event_gates(source_root):
    """The story variable and value that open each further twenty events."""
    code = strip_comments((source_root / "data/labyrinth_tables.h").read_text("utf-8"))
    table = re.search(r"eventUnLockHensuuTbl\s*=\s*\{\{(.*?)\}\};", code, re.S)
    variables = read_constants([source_root / "shell/vocabulary/variables.h"])
    return [(variables.get(name, name), int(value))
            for name, value in re.findall(r"\{([\w:]+),\s*(\d+)\}", table[1])]


def event_condition(table, source_root, bits):
    """Describes when an event can appear; None when it never can."""
    rows, gates = table("GDAT::deventDataTypeTbl"), event_gates(source_root)

    def condition(event):
        words = []
        if 0 < event // EVENTS_PER_GATE <= len(gates):
            variable, value = gates[event // EVENTS_PER_GATE - 1]
            words.append(f"once var {variable} reaches {value}")
        row = rows[event] if event < len(rows) else None
        if row and row.unlock_threshold == 1 and row.unlock_index not in bits:
            return None
        if row and row.unlock_threshold == 1:
            words.append(f"once event bit {row.unlock_index} is set")
        elif row and row.unlock_threshold > 1:
            words.append(f"once var {row.unlock_index} reaches {row.unlock_threshold}")
        return "".join(f", {word}" for word in words)

    return condition


def check_achievements(table, source_root, report):
    words = set()
    for path in source_root.rglob("*.cpp"):
        words.update(re.findall(r"\w+(?:::\w+)*", path.read_text("utf-8")))
    missions = table("jisseki_data_tbl")
    covered = {}
    for first, last, counts, raised_by, once in ACHIEVEMENTS:
        for number in range(first, last + 1):
            covered[number] = (counts, raised_by if raised_by in words else None, once)
    faults = []
    for number, row in enumerate(missions):
        if number not in covered:
            faults.append(f"achievement {number}: nothing counts it")
            continue
        counts, raised_by, once = covered[number]
        seen, step = {number}, row.prerequisite
        while step != NO_MISSION and step not in seen:
            seen.add(step)
            step = missions[step].prerequisite
        if step != NO_MISSION:
            faults.append(f"achievement {number}: it waits on a circle of achievements")
        elif not raised_by:
            faults.append(f"achievement {number}: no code raises {counts}")
        elif once and row.goal != 1:
            faults.append(f"achievement {number}: {counts} happens once, but the goal is {row.goal}")
        elif number != FULL_COLLECTIONS or not OUT_OF_REACH:
            after = "" if row.prerequisite == NO_MISSION else f", after achievement {row.prerequisite}"
            report.append(f"achievement {number}: {counts}, {row.goal} ({raised_by}){after}")
    return faults


def check(checked, content_root, source_root):
    """Returns the report: one line for each thing, with its sources. Fails for any that has none."""

    def table(name):
        return checked[name]

    constants = read_constants([source_root / "shell/party/belongings.h",
                                source_root / "menus/collections/stickers.h"])
    event_items = range(constants["item::kFirstEventItem"], constants["kStaffItem"])
    sources = Sources()
    add_field_script_sources(sources, content_root, source_root)
    add_table_sources(sources, table, source_root)
    add_scene_sources(sources, content_root, event_condition(table, source_root, bits_set(content_root)))
    report, faults = [], []
    for kind, numbers in (("card", CARDS), ("relic", RELICS), ("item", event_items)):
        for number in numbers:
            found, excuse = sources.of(kind, number), OUT_OF_REACH.get((kind, number))
            if found and excuse:
                faults.append(f"{kind} {number} is given by {found[0]}: it is no longer out of reach")
            elif found:
                report.append(f"{kind} {number}: {'; '.join(found)}")
            elif excuse:
                report.append(f"{kind} {number}: OUT OF REACH: {excuse}")
            else:
                faults.append(f"{kind} {number}: nothing gives it")
    faults += check_achievements(table, source_root, report)
    if OUT_OF_REACH:
        report.append(f"achievement {FULL_COLLECTIONS}: OUT OF REACH: the relic collection "
                      "cannot be completed")
    if faults:
        Place(str(content_root), 0).fail("the collections count what cannot be obtained:\n  "
                                          + "\n  ".join(faults))
    return "\n".join(report) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True, help="the src/ folder")
    parser.add_argument("--content", type=pathlib.Path, required=True, help="the content/ folder")
    parser.add_argument("--report", required=True, help="the list of sources to write")
    arguments = parser.parse_args()
    checked, _ = tables.build(arguments.source, arguments.content)
    write_if_changed(arguments.report, check(checked, arguments.content, arguments.source))


if __name__ == "__main__":
    run_tool(main)
