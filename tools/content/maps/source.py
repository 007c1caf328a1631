"""Reads the sources of content/maps/: rooms, legends and the maps that are made of them."""

import dataclasses

from content_files import Place
from tiles.ground import GROUNDS
from tiles.props import PROPS

MAX_SIZE = (255, 230)  # lights name their cells in a byte
MAX_AREAS = 50


@dataclasses.dataclass
class Block:
    """A line, and those indented under it."""

    place: Place
    words: list
    body: list = dataclasses.field(default_factory=list)  # (place, text)


@dataclasses.dataclass
class FieldMap:
    stem: str
    place: Place
    ground: dict = dataclasses.field(default_factory=dict)  # by (x, y)
    props: dict = dataclasses.field(default_factory=dict)  # by their bottom left cell
    areas: dict = dataclasses.field(default_factory=dict)  # number -> (left, top, right, bottom)

    @property
    def size(self):
        return tuple(max(cell[axis] for cell in self.ground) + 1 for axis in (0, 1))


def read_blocks(path):
    blocks = []
    for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
        place = Place(str(path), number)
        if line.startswith(" ") and blocks:
            blocks[-1].body.append((place, line.strip()))
        elif line.strip() and not line.startswith("# "):
            blocks.append(Block(place, line.split()))
    return blocks


def pair(text, place):
    parts = text.split(",")
    return tuple(map(int, parts)) if len(parts) == 2 and all(map(str.isdigit,
                                                                 parts)) else place.fail(f"expected X,Y: {text}")


class Library:
    """Every room, legend and map. `tables` gives the cells that `put` can name by their table."""

    def __init__(self, paths, tables):
        self.tables = tables
        self.blocks = {"room": {}, "legend": {}, "map": {}}
        for block in (block for path in paths for block in read_blocks(path)):
            if block.words[0] not in self.blocks or len(block.words) < 2:
                block.place.fail("expected `room NAME`, `legend NAME` or `map NAME`")
            if self.blocks[block.words[0]].setdefault(block.words[1], block) is not block:
                block.place.fail(f"{block.words[1]} is defined twice")

    def find(self, kind, name, place):
        return self.blocks[kind].get(name) or place.fail(f"there is no {kind} {name}")

    def maps(self):
        for stem, block in self.blocks["map"].items():
            field_map = FieldMap(stem, block.place)
            self.build(field_map, block, {})
            if not field_map.ground or any(side > limit for side, limit in zip(field_map.size, MAX_SIZE)):
                block.place.fail(f"a map has from 1 by 1 to {MAX_SIZE[0]} by {MAX_SIZE[1]} cells")
            yield field_map

    def build(self, field_map, block, legend):
        for place, text in block.body:
            verb, *words = text.split()
            if not words:
                place.fail(f"{verb} needs a name")
            if verb == "like":
                self.build(field_map, self.find("map", words[0], place), legend)
            elif verb == "legend":
                for at, line in self.find("legend", words[0], place).body:
                    legend[line[0]] = self.meaning(line[1:].split(), at)
            elif len(verb) == 1:
                legend[verb] = self.meaning(words, place)
            elif verb in ("room", "stamp") and len(words) >= 2:
                self.lay_room(field_map, legend, verb, words, place)
            elif verb == "area" and len(words) == 3 and words[0].isdigit():
                self.add_area(field_map, int(words[0]), pair(words[1], place), pair(words[2], place), place)
            elif verb == "fill" and len(words) == 3 and words[0] in GROUNDS:
                (left, top), (width, height) = pair(words[1], place), pair(words[2], place)
                field_map.ground |= {(left + x, top + y): GROUNDS[words[0]] for x in range(width)
                                     for y in range(height)}
            elif verb == "put" and words[0] in PROPS:
                for word in words[1:]:
                    field_map.props |= dict.fromkeys(self.tables.get(word) or [pair(word, place)],
                                                     PROPS[words[0]])
            else:
                place.fail(f"cannot read: {text}")

    @staticmethod
    def meaning(words, place):
        if not 1 <= len(words) <= 2 or words[0] not in GROUNDS or not set(words[1:]) <= PROPS.keys():
            place.fail(f"expected a ground and perhaps a prop: {' '.join(words)}")
        return GROUNDS[words[0]], PROPS[words[1]] if words[1:] else None

    def lay_room(self, field_map, legend, verb, words, place):
        rows = self.find("room", words[0], place).body
        left, top = pair(words[1], place)
        for y, (at, row) in enumerate(rows, top):
            if len(row) != len(rows[0][1]):
                at.fail("the rows of a room have one length")
            for x, symbol in enumerate(row, left):
                if symbol not in legend:
                    at.fail(f"the legend of {field_map.stem} lacks '{symbol}'")
                field_map.ground[x, y], field_map.props[x, y] = legend[symbol]
        if verb == "room":
            number = int(words[2]) if words[2:] and words[2].isdigit() else len(field_map.areas)
            self.add_area(field_map, number, (left, top), (len(rows[0][1]), len(rows)), place)

    @staticmethod
    def add_area(field_map, number, corner, size, place):
        area = (*corner, corner[0] + size[0], corner[1] + size[1])
        if number >= MAX_AREAS or number in field_map.areas:
            place.fail(f"stop area {number} is taken, or past the last")
        for other in field_map.areas.values():
            if area[0] < other[2] and other[0] < area[2] and area[1] < other[3] and other[1] < area[3]:
                place.fail("two stop areas overlap")
        field_map.areas[number] = area
