"""The townspeople's requests against the table of side-quest conditions.

A townsperson pays a request when its counter, or its labyrinth flag, reaches what the condition
table asks; the quest notices and the message beside a question read that table. The two must name
the same numbers, and some scene must bring each counter that far.
"""

import pathlib
import re
import unittest

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
FIRST_SIDE_QUEST = 130
SIDE_QUESTS = 35
REWARDED = 99
REWARD = re.compile(
    r"flag flag::kQuests\+(\d+) >= 1 and flag flag::kQuests\+\1 <= 2 and var (\d+) >= (\d+)$")
WRITE = re.compile(r"(?:^|; )var (\d+) (\d+)(?=;|$)")


def read_conditions():
    text = (CONTENT / "tables" / "quests.tables").read_text("utf-8")
    section = text.split("[GDAT::sub_quest_clear_tbl]\n")[1].split("\n\n")[0]
    grids = {}
    for line in section.splitlines():
        quest, rows = line.split(":", 1)
        grids[int(quest)] = [tuple(map(int, row.split()))
                             for row in re.findall(r"\(([^)]*)\)", rows)]
    return grids


def script_lines():
    for folder, pattern in (("scripts", "*.library"), ("labyrinth/scenes", "*.scene")):
        for path in sorted((CONTENT / folder).glob(pattern)):
            yield from (line.strip() for line in path.read_text("utf-8").splitlines())


class SideQuestsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.grids = read_conditions()
        cls.rewards = {}
        cls.written = {}
        for line in script_lines():
            if match := REWARD.search(line):
                cls.rewards.setdefault(int(match[1]), []).append((int(match[2]), int(match[3])))
            for variable, value in WRITE.findall(line):
                if int(value) != REWARDED:
                    cls.written.setdefault(int(variable), set()).add(int(value))

    def test_every_request_is_paid_at_a_threshold_of_its_condition(self):
        self.assertEqual(sorted(self.grids), list(range(SIDE_QUESTS)))
        for quest, grid in self.grids.items():
            with self.subTest(quest=FIRST_SIDE_QUEST + quest):
                paid = self.rewards.get(FIRST_SIDE_QUEST + quest)
                self.assertEqual(len(paid or []), 1, "one townsperson pays it")
                self.assertIn(paid[0], [(index, threshold) for _, index, threshold in grid])

    def test_every_counter_is_brought_to_its_threshold(self):
        for quest, grid in self.grids.items():
            _, counter, threshold = grid[0]
            with self.subTest(quest=FIRST_SIDE_QUEST + quest):
                self.assertGreaterEqual(max(self.written.get(counter, {0})), threshold)


if __name__ == "__main__":
    unittest.main()
