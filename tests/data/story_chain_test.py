"""The story's chain of steps, walked through its content: at every step the top menu names the next.

The walk reads the field scripts, the labyrinth scenes and where the labyrinths place them, and
follows the story variables 1 to 5 from the first talk in the cave to the game after the ending.
At each state that it reaches it checks that the quest of the top menu has a name, that the
bookmark beside the portrait has words, and that the objective mark stands on a place where
something that moves the story on can happen.
"""

import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

STORY = (1, 2, 3, 4, 5)
# Variables that the story's steps set besides vars 1-5, and that later steps test.
TRACKED = (*STORY, 186, 217)
HOME_TALK_ROW = 259
OBJECTIVE = 420
FIRST_BASE, LATER_BASE, TOWN = 0, 1, 2
BASES = {FIRST_BASE, LATER_BASE}
FIRST_SUPPORTER_CLEARS = range(4, 10)  # the gate's points of the mountain to the avenue
# Every scene away from the base ends by sending the party home, where the base's own scene plays at
# once: a step there needs no mark.
CARRIED = "carried home"


def point_of_map(number):
    """The gate's point of a map: the bases, the town, then one for each labyrinth."""
    return {1: FIRST_BASE, 2: LATER_BASE, 3: TOWN}.get(number, number - 1)


def read_routines():
    routines = {}
    for path in sorted((CONTENT / "scripts").glob("*.library")):
        name = None
        for line in path.read_text("utf-8").splitlines():
            line = line.split("  # ")[0].rstrip()
            if line.startswith("routine "):
                name = line.split()[1]
                routines[name] = []
            elif name and line.startswith("  "):
                routines[name].append(line[2:])
            elif line and not line.startswith("#"):
                name = None
    return routines


def blocks(lines):
    """Splits lines into (head, body) pairs by their indentation."""
    result = []
    for line in lines:
        if line.startswith("  ") and result:
            result[-1][1].append(line[2:])
        else:
            result.append((line, []))
    return result


class Walk:
    """Plays the dialogue of a routine on a copy of the state, as the field's interpreter would."""

    def __init__(self, routines, state, cleared, place):
        self.routines = routines
        self.state = dict(state)
        self.cleared = cleared  # the party has just come back from a clear of this labyrinth
        self.place = place
        self.stopped = False

    def holds(self, condition):
        for term in condition.split(" and "):
            words = term.split()
            if words[0] == "bit":
                continue  # only the town's first visit, which does not move the story
            kind, number, operator, value = words
            assert kind == "var", term
            if number == "var::kLabyrinthEntry":
                if not self.cleared:
                    return False
                continue
            number, value = int(number), int(value)
            if number == 184:
                # The qualifying clears are counted by the runs themselves.
                if not (self.cleared and self.place in FIRST_SUPPORTER_CLEARS):
                    return False
                continue
            have = self.state.get(number, 0)
            if not {"==": have == value, ">=": have >= value, "<=": have <= value}[operator]:
                return False
        return True

    def run(self, lines):
        choosing = False
        for head, body in blocks(lines):
            if self.stopped:
                return
            words = head.split()
            if words[0] in ("if", "elif", "else"):
                if words[0] == "if":
                    choosing = False
                if choosing:
                    continue
                if words[0] == "else" or self.holds(head.split(None, 1)[1]):
                    choosing = True
                    self.run(body)
                continue
            if words[0] in ("ask", "choice"):
                continue  # advice only: no answer moves the story
            if head == "end":
                self.stopped = True
                return
            for command in head.split(";"):
                self.command(command.split())

    def command(self, words):
        if not words:
            return
        if words[0] == "do":
            self.run(self.routines[words[1]])
        elif words[0] == "var" and re.fullmatch(r"-?\d+", words[2]):
            if words[1] == "var::kHomeTalkRow":
                self.state[HOME_TALK_ROW] = int(words[2])
            elif words[1] == "var::kCrystalMap":
                self.state[OBJECTIVE] = int(words[2])
            elif words[1].isdigit() and int(words[1]) in TRACKED:
                self.state[int(words[1])] = int(words[2])
        elif words[0] == "flag" and words[1].startswith("flag::kQuests+"):
            quest = int(words[1].split("+")[1])
            if int(words[2]) == 1:
                self.state["quest"] = max(self.state.get("quest", 0), quest)


def read_field_steps(routines):
    """(place, routine) for each automatic scene of a map."""
    steps = []
    for path in sorted((CONTENT / "maps").glob("*.script")):
        number = int(path.name[:2])
        lines = path.read_text("utf-8").splitlines()
        for i, line in enumerate(lines):
            if line.startswith("automatic") and i + 1 < len(lines):
                called = lines[i + 1].split()
                if called[0] == "do":
                    steps.append((point_of_map(number), called[1]))
            if line.startswith("person butler"):
                steps.append((point_of_map(number), lines[i + 1].split()[1]))
    assert steps, "no map has an automatic scene"
    return steps


def read_scene_settings():
    """The story variables that each labyrinth scene sets, by row."""
    settings = {}
    row = None
    for path in sorted((CONTENT / "labyrinth/scenes").glob("*.scene")):
        for line in path.read_text("utf-8").splitlines():
            if line.startswith("scene "):
                row = int(line.split()[1])
                settings[row] = {}
            for number, value in re.findall(r"\bvar (\d+) (-?\d+)", line):
                if row is not None and int(number) in (*TRACKED, HOME_TALK_ROW):
                    settings[row][int(number)] = int(value)
    return settings


def read_placements():
    """(labyrinth, conditions, row) of each story square of the fixed areas."""
    text = (CONTENT / "tables/floors.tables").read_text("utf-8")
    section = text.split("[GDAT::dungeonPieceData]")[1].split("\n[")[0].replace("\\\n", " ")
    placements = []
    for line in section.splitlines():
        match = re.match(r"\s*(\d+): (.*)", line)
        if not match:
            continue
        labyrinth = int(match[1])
        for conditions, square in re.findall(r"\(\d+ \d+ \(((?:\(\d+ \d+ \d+ \d+\) ?)*)\) \(\((\d+ \d+)",
                                             match[2]):
            terms = [tuple(map(int, t)) for t in re.findall(r"\((\d+) (\d+) (\d+) (\d+)\)", conditions)]
            piece, row = map(int, square.split())
            if 14 <= piece <= 21:
                placements.append((labyrinth, terms, row))
    return placements


def read_bookmarks():
    text = (CONTENT / "quests/main.tables").read_text("utf-8")
    section = text.split("[GDAT::siorData]")[1].split("\n[")[0]
    rows = {}
    for number, first, second in re.findall(r'^(\d+): \d+ "(.*)" "(.*)"$', section, re.M):
        rows[int(number)] = first + second
    return rows


def read_quest_names():
    text = (CONTENT / "quests/main.tables").read_text("utf-8")
    return {int(q): name for q, name in re.findall(r'\[quest (\d+)\]\nname: "(.*)"', text)}


class StoryChainTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.routines = read_routines()
        cls.field = read_field_steps(cls.routines)
        cls.scenes = read_scene_settings()
        cls.placements = read_placements()
        cls.bookmarks = read_bookmarks()
        cls.quests = read_quest_names()

    def story_of(self, state):
        return tuple(state.get(n, 0) for n in TRACKED)

    def steps_from(self, state):
        """Every (place, state after) that moves the story on from this state."""
        steps = []
        for place, routine in self.field:
            for cleared in (False, True):
                if cleared and place in BASES | {TOWN}:
                    continue
                walk = Walk(self.routines, state, cleared, place)
                walk.run(self.routines[routine])
                if self.story_of(walk.state) != self.story_of(state):
                    automatic = place in BASES and routine == "base-scenes"
                    steps.append((CARRIED if automatic else place, walk.state))
        for labyrinth, terms, row in self.placements:
            if labyrinth == 0 and state.get(1, 0) > 10:
                continue  # the gate never offers the beginners' cave again
            if all(self.placed(state, term) for term in terms):
                after = dict(state)
                after.update(self.scenes.get(row, {}))
                if self.story_of(after) != self.story_of(state):
                    steps.append((labyrinth + 3, after))
        steps += self.steps_by_code(state)
        return steps

    @staticmethod
    def placed(state, term):
        kind, number, value, operator = term
        if kind != 0 or number >= 460:
            return True  # event bits and the counts of the labyrinths' runs
        have = state.get(number, 0)
        return have == value if operator == 0 else have >= value if operator == 1 else have != value

    @staticmethod
    def steps_by_code(state):
        steps = []
        if state.get(1) == 78:
            steps.append((FIRST_BASE, {**state, 1: 79}))  # the first draw of the gacha
        if state.get(2) == 40:
            steps.append((6, {**state, 2: 46}))  # the castle cleared with the first theme at karma 1
        return steps

    def check_named(self, state, places):
        story = self.story_of(state)
        quest = state.get("quest")
        self.assertIn(quest, self.quests, f"no quest is taken at {story}")
        self.assertTrue(self.quests[quest], f"quest {quest} has no name")
        row = state.get(HOME_TALK_ROW)
        self.assertTrue(self.bookmarks.get(row), f"the bookmark of {story} (row {row}) is empty")
        if CARRIED in places:
            return
        mark = state.get(OBJECTIVE)
        named = {mark} | (BASES if mark in BASES else set())
        self.assertTrue(named & places,
                        f"at {story} the objective mark names point {mark}, "
                        f"but the story goes on at {sorted(places)}")

    def test_every_step_of_the_chain_names_the_next_one(self):
        start = Walk(self.routines, {}, False, 3)
        start.run(self.routines["cave-scenes"])
        self.assertEqual(start.state[1], 10)

        seen = set()
        waiting = [start.state]
        ending = None
        while waiting:
            state = waiting.pop()
            key = tuple(sorted((str(k), v) for k, v in state.items()))
            if key in seen:
                continue
            seen.add(key)
            steps = self.steps_from(state)
            if not steps:
                ending = ending or state
                continue
            self.check_named(state, {place for place, _ in steps})
            waiting += [after for _, after in steps]

        self.assertGreater(len(seen), 50)
        self.assertIsNotNone(ending, "the chain never comes to rest")
        self.assertEqual((ending[4], ending[5]), (240, 5), "the chain ends before the ending")
        self.assertEqual(ending.get("quest"), 34)
        self.assertTrue(self.bookmarks.get(ending.get(HOME_TALK_ROW)))

    def test_the_forest_barrier_leaves_a_bookmark_on_each_of_its_outcomes(self):
        too_few, broken, broken_later = 12, 13, 23
        self.assertIn("依頼", self.bookmarks[too_few], "a turned-back party is sent to the town")
        for row in (broken, broken_later):
            self.assertTrue(self.bookmarks.get(row), f"bookmark row {row} is empty")


if __name__ == "__main__":
    unittest.main()
