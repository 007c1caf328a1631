"""Compiles what a map's source places and says into the four tables that the common script uses."""

from scripts.messages import FACINGS, MessageArea
from scripts.source import parse_conditions
from scripts.store import byte, word

MAX_CHARACTERS = 220  # a block can name no higher slot
MAX_WARPS = 120
SAME_MAP = 207
FIRST_AUTOMATIC_MESSAGE = 10000
# The common script's notices: 9000 plus the kind in var::kPickUpKind.
NOTICES = {"notice-pick-up": 9000, "notice-points-reached": 9003}
MAX_AUTOMATIC_EVENTS = 170
END_OF_ROW = 0xA5A5

# The fields that each kind of record accepts, with their defaults.
PERSON = {"at": None, "facing": "down", "picture": "0", "type": "0", "move": "1", "size": "1,1",
          "think": "0", "alpha": "0", "special": "0", "angle": "0"}
RECORDS = {
    "player": PERSON | {"picture": "1"},
    "person": PERSON,
    "spot": PERSON | {"type": "9", "alpha": "101"},  # unseen; speaks when it is stepped on
    "warp": {"at": None, "to": None, "facing": "down", "size": "1,1", "map": "-1"},
}
WARP_TRIGGER = PERSON | {"at": "0,0", "type": "13", "move": "0", "alpha": "101"}

BLOCK_TESTS = {
    ("var", "!="): "kVariableUnequal", ("var", "=="): "kVariableEqual",
    ("var", "<="): "kVariableAtMost", ("var", ">="): "kVariableAtLeast",
    ("flag", "!="): "kFlagUnequal", ("flag", "=="): "kFlagEqual",
    ("flag", "<="): "kFlagAtMost", ("flag", ">="): "kFlagAtLeast",
}
ROW_TESTS = {("var", ">="): 0x200, ("var", "=="): 0x400, ("var", "<="): 0x800, ("item", ">="): 0x4000}
ROW_FLAG_TESTS = {"==": 0x1000, "!=": 0x2000}


class MapScript:
    """The statements of one map: its characters, warps, talks and automatic events."""

    def __init__(self, names, cast, routines):
        self.names = names
        self.routines = routines
        self.slots = {}
        self.blocks = []  # (header, items, place)
        self.warp_count = 0
        self.automatic = []
        self.talks = []
        self.messages = MessageArea(names, cast, self.slots, routines)

    def item(self, name):
        return self.names.values[f"block_item::{name}"]

    def accepts(self, statement):
        if statement.word in RECORDS:
            self.add_record(statement)
        elif statement.word == "automatic":
            self.automatic.append(statement)
        elif statement.word in ("talk", "message"):
            self.talks.append(statement)
        else:
            return False
        return True

    def add_record(self, statement):
        place, kind = statement.place, statement.word
        head, _, conditions = statement.text.partition(" when ")
        words = head.split()[1:]
        name = words.pop(0) if kind in ("person", "spot") and words else kind
        fields = RECORDS[kind] | dict(entry.partition("=")[::2] for entry in words)
        if fields.keys() != RECORDS[kind].keys() or None in fields.values():
            place.fail(f"a {kind} has the fields {' '.join(RECORDS[kind])}")
        if fields["facing"] not in FACINGS:
            place.fail(f"unknown facing {fields['facing']}")
        if (kind == "player") != (not self.blocks):
            place.fail("the player is the first record of a map")
        items = self.block_tests(conditions, place)
        if kind == "warp":
            self.warp_count = byte(self.warp_count + 1, place, MAX_WARPS)
            self.blocks.append((self.warp_header(fields, place), items, place))
        else:
            self.add_character(name, fields, items, place)
            if statement.body:
                self.talks.append(statement)

    def add_character(self, name, fields, items, place):
        if name in self.slots:
            place.fail(f"{name} is on this map twice")
        self.slots[name] = byte(len(self.slots), place, MAX_CHARACTERS)
        (x, y), (width, height) = self.pair(fields["at"], place), self.pair(fields["size"], place)
        picture, kind, move, think, alpha, special, angle = (
            byte(self.names.number(fields[key], place), place, 15 if key in ("type", "move") else 250)
            for key in ("picture", "type", "move", "think", "alpha", "special", "angle"))
        header = [self.item("kEndOfBlock"), picture, FACINGS[fields["facing"]], kind << 4 | move,
                  *word(x, place), *word(y, place), special, byte(width, place), byte(height, place),
                  0, 0, 0, 0, think, 0, 255, alpha, angle]
        self.blocks.append((header, items, place))

    def warp_header(self, fields, place):
        at, to, size = (self.pair(fields[key], place) for key in ("at", "to", "size"))
        target, facing = self.names.number(fields["map"], place), FACINGS[fields["facing"]]
        return [self.item("kWarpFollows"), 0, facing, 0xD0, *word(at[0], place), *word(at[1], place),
                *(byte(side, place) for side in size), *word(to[0], place), *word(to[1], place),
                facing, SAME_MAP if target < 0 else byte(target * 4, place, 127), 0, 0, 0, 0]

    def pair(self, text, place):
        numbers = [self.names.number(part, place) for part in text.split(",")]
        return numbers if len(numbers) == 2 else place.fail(f"expected two numbers: {text}")

    def block_tests(self, text, place):
        items = []
        for test in parse_conditions(text, self.names, place):
            if test.subject == "bit" and test.operator == "==":
                items += [self.item("kBitsSet" if test.value else "kBitsClear"),
                          byte(test.index, place, self.item("kLastOperand"))]
            elif (test.subject, test.operator) in BLOCK_TESTS:
                items += [self.item(BLOCK_TESTS[test.subject, test.operator]),
                          byte(test.index, place), byte(test.value, place)]
            else:
                place.fail("a record can test a variable, a flag or a bit")
        return items

    def automatic_row(self, number, statement):
        place, row = statement.place, [byte(number, statement.place, MAX_AUTOMATIC_EVENTS - 1)]
        for test in parse_conditions(statement.rest.removeprefix("when "), self.names, place):
            if (test.subject, test.operator) in ROW_TESTS:
                row += [ROW_TESTS[test.subject, test.operator], test.index, test.value]
            elif test.subject == "flag" and test.operator in ROW_FLAG_TESTS and test.value == 0:
                row += [ROW_FLAG_TESTS[test.operator], test.index]
            else:
                place.fail("an automatic event can test a variable, an item, or a flag against 0")
        return b"".join(word(value, place) for value in row + [END_OF_ROW])

    def emit_to(self, file, place):
        if not self.blocks:
            place.fail("the map has no player")
        self.add_character("warp-trigger", WARP_TRIGGER, [], place)
        end_of_block, end_of_list = self.item("kEndOfBlock"), self.item("kEndOfList")

        file.label("make-list", place)
        for header, items, at in self.blocks:
            file.require_addressable(at)
            file.emit(header + items, at)
        file.emit([end_of_list], place)

        file.label("event-list", place)
        file.emit([end_of_block, self.names.values["event_kind::kWarp"], self.item("kTarget"),
                   self.slots["warp-trigger"]], place)
        speakers = self.add_talks()
        file.emit([end_of_block, self.names.values["event_kind::kTalk"], self.item("kTarget"),
                   *speakers, end_of_list], place)

        file.label("automatic-events", place)
        for number, statement in enumerate(self.automatic):
            file.emit(self.automatic_row(number, statement), statement.place)
            self.messages.add(FIRST_AUTOMATIC_MESSAGE + number, statement)
        for name, number in NOTICES.items():
            if name not in self.routines:
                place.fail(f"the common script needs the routine {name}")
            self.messages.add(number, self.routines[name])

        file.label("messages", place)
        self.messages.emit_to(file)
        file.label("end-of-messages", place)

    def add_talks(self):
        """A character's message has the number of its slot. Returns the slots that have one."""
        speakers = []
        for statement in self.talks:
            name = (statement.arguments + [""])[0]
            if statement.word == "message":
                self.messages.add(self.names.number(name, statement.place), statement)
                continue
            if name not in self.slots or self.slots[name] in speakers:
                statement.place.fail(f"{name} is not on this map, or has two talks")
            speakers.append(self.slots[name])
            self.messages.add(self.slots[name], statement)
        return speakers
