"""Reads a script source as a tree of statements, nested by indentation."""

import dataclasses
import re

from content_files import Place


@dataclasses.dataclass
class Statement:
    text: str
    place: Place
    body: list = dataclasses.field(default_factory=list)

    @property
    def word(self):
        return self.text.split()[0]

    @property
    def arguments(self):
        return self.text.split()[1:]

    @property
    def rest(self):
        return self.text.partition(" ")[2].strip()


def parse(text, path):
    top = []
    open_bodies = [(-1, top)]
    for number, line in enumerate(text.splitlines(), 1):
        content = re.sub(r"(^|\s)#( .*|$)", "", line).rstrip(" ")
        if not content.strip():
            continue
        indent = len(content) - len(content.lstrip(" "))
        while open_bodies[-1][0] >= indent:
            open_bodies.pop()
        statement = Statement(content.strip(" "), Place(str(path), number))
        open_bodies[-1][1].append(statement)
        open_bodies.append((indent, statement.body))
    return top


class Names:
    """What the words of a script stand for: the game's constants, and the scripts' own."""

    def __init__(self, constants):
        self.values = dict(constants)

    def define(self, statement):
        if len(statement.arguments) != 2 or statement.arguments[0] in self.values:
            statement.place.fail("expected `define NEW_NAME VALUE`")
        name, value = statement.arguments
        self.values[name] = self.number(value, statement.place)

    def number(self, word, place):
        """A number, a name, or a sum of them such as `flag::kQuests+3`."""
        total = 0
        for term in word.split("+"):
            if term in self.values:
                total += self.values[term]
            elif re.fullmatch(r"-?(\d+|0x[0-9A-Fa-f]+)", term):
                total += int(term, 0)
            else:
                place.fail(f"unknown name {term}")
        return total


@dataclasses.dataclass
class Condition:
    subject: str  # var, flag, bit, item or gold
    index: int
    operator: str  # ==, !=, >= or <=
    value: int


def parse_conditions(text, names, place):
    """Reads `var 1 >= 80 and bit 4`."""
    conditions = []
    for part in filter(None, text.split(" and ")):
        words = part.split()
        if words[0] == "bit" and len(words) == 2:
            words += ["==", "1"]
        if words[0] == "gold":
            words.insert(1, "0")
        if (len(words) != 4 or words[0] not in ("var", "flag", "bit", "item", "gold")
                or words[2] not in ("==", "!=", ">=", "<=", ">", "<")):
            place.fail(f"not a condition: {part}")
        operator, step = {">": (">=", 1), "<": ("<=", -1)}.get(words[2], (words[2], 0))
        conditions.append(Condition(
            words[0], names.number(words[1], place), operator, names.number(words[3], place) + step))
    return conditions
