"""Turns a map's ground and props into layers of tiles, and collects the sheets that they need."""

import collections
import itertools
import zlib

from content_files import ContentError
from pictures_model import compose
from tiles.ground import CELL, SHADOW, rect, shade, water_frame

SHEET_COLUMNS = 34
SHEET_TILES = 1156
FLOOR, WALL, ORNAMENT = 0, 22, 24  # attribute kinds
WATER_TILES = (476, 510, 544, 578)  # the frames that `map_ani_ofs_tbl` names
# Numbers to which the game's tables give a meaning: ladders, hidden floors and other animations.
RESERVED = {33, 49, 50, 54, 66, 67, 85, 221, 266, 274, 906, *WATER_TILES}
VARIANTS = 4
SIDES = ((0, -1), (1, 0), (0, 1), (-1, 0))


class Sheet:
    """Numbers tiles as they are asked for. A tile is a stack of SVG pieces, and a kind."""

    def __init__(self):
        self.tiles = {}  # (pieces, kind) -> number
        self.free = (number for number in range(SHEET_TILES) if number not in RESERVED)
        self.drawings = {}  # the props that pieces refer to, by id

    def number(self, pieces, kind):
        key = (tuple(pieces), kind)
        if key not in self.tiles:
            self.tiles[key] = next(self.free, None)
        if self.tiles[key] is None:
            raise ContentError("a tile sheet is full: its maps combine too many grounds and props")
        return self.tiles[key]

    def piece_of(self, prop, column, row):
        if prop not in self.drawings:
            name = f"prop{len(self.drawings)}"
            self.drawings[prop] = name, compose(prop.parts, prop.width * CELL, prop.height * CELL)
        return f'<use href="#{self.drawings[prop][0]}" x="{-column * CELL}" y="{-row * CELL}"/>'

    def kinds(self):
        by_number = {number: kind for (_, kind), number in self.tiles.items()}
        return bytes(by_number.get(number, WALL) for number in range(SHEET_TILES))

    def size(self):
        return SHEET_COLUMNS * CELL, (max(self.tiles.values()) // SHEET_COLUMNS + 1) * CELL

    def svg(self):
        drawings = "".join(f'<g id="{name}">{drawing}</g>' for name, drawing in self.drawings.values())
        return f"<defs>{drawings}</defs>" + "".join(
            f'<svg x="{number % SHEET_COLUMNS * CELL}" y="{number // SHEET_COLUMNS * CELL}" '
            f'width="{CELL}" height="{CELL}">{"".join(pieces)}</svg>'
            for (pieces, _), number in self.tiles.items())


class Family:
    """The two sheets that a group of maps shares."""

    def __init__(self):
        self.base, self.second = Sheet(), Sheet()
        self.void = self.base.number([rect(0, 0, CELL, CELL, SHADOW)], WALL)
        for frame, number in enumerate(WATER_TILES):
            self.base.tiles[(water_frame(frame),), WALL] = number


class Layers:
    """The tiles of one map by cell, and what else follows from its ground and props."""

    def __init__(self, field_map, family):
        self.map, self.family = field_map, family
        self.base = {cell: self.base_tile(*cell) for cell in field_map.ground}
        self.edges = {cell: family.second.number(pieces, ORNAMENT)
                      for cell in field_map.ground if (pieces := self.edge_pieces(*cell))}
        self.blocked = {cell for cell, ground in field_map.ground.items() if ground.blocks}
        self.lights = []
        self.cut_props()

    def is_walkable(self, cell):
        return cell in self.map.ground and cell not in self.blocked

    def rows_to_foot(self, x, y):
        """For the side of a wall: 1 in its bottom row, 2 in the one above. Otherwise 0."""
        for rows in (1, 2) if self.map.ground[x, y].side else ():
            below = self.map.ground.get((x, y + rows))
            if below and not below.side:
                return rows
        return 0

    def base_tile(self, x, y):
        ground = self.map.ground[x, y]
        variant = zlib.crc32(f"{x * 31} {y * 17}".encode()) // 7 % VARIANTS
        if ground.animated:
            return WATER_TILES[0]
        if rows := self.rows_to_foot(x, y):
            dusk = shade(40, 0.5) if rows == 2 else rect(0, CELL - 5, CELL, 5, SHADOW, opacity=0.3)
            return self.family.base.number([ground.side.cell(variant), dusk], WALL)
        return self.family.base.number([ground.cell(variant)], WALL if ground.blocks else FLOOR)

    def edge_pieces(self, x, y):
        level = 0 if self.rows_to_foot(x, y) else self.map.ground[x, y].level
        shadows, edges = [], {}
        for turns, (dx, dy) in enumerate(SIDES):
            other = self.map.ground.get((x + dx, y + dy))
            if not other:
                continue
            if self.rows_to_foot(x + dx, y + dy):
                shadows += [shade(26, 0.45)] * (turns == 0 and not self.map.ground[x, y].side)
            elif other.edge and other.level > level and (other.side or not self.map.ground[x, y].side):
                edges[turns] = other
        pieces = [(other.level, False, other.edge_towards(turns)) for turns, other in edges.items()]
        pieces += [(other.level, True, other.edge_towards(turns, corner=True))
                   for turns, other in edges.items() if edges.get((turns + 1) % len(SIDES)) is other]
        return shadows + [piece for _, _, piece in sorted(pieces)]

    def cut_props(self):
        lower, upper, solid = collections.defaultdict(list), collections.defaultdict(list), set()
        for (left, bottom), prop in sorted(self.map.props.items(), key=lambda item: item[0][::-1]):
            if not prop:
                continue
            top = bottom - prop.height + 1
            for column, row in itertools.product(range(prop.width), range(prop.height)):
                cell, standing = (left + column, top + row), row >= prop.height - prop.solid
                layer = upper if prop.solid and not standing or cell in upper else lower
                layer[cell].append(self.family.second.piece_of(prop, column, row))
                if standing and (column, row) != (prop.door, prop.height - 1):
                    solid.add(cell)
                    lower.setdefault(cell, [])
            if prop.light:
                self.lights.append((prop.light[0], left, max(top + prop.light[1], 0), prop.width, 1))
        self.blocked |= solid
        self.lower = {cell: self.family.second.number(pieces, WALL if cell in solid else ORNAMENT)
                      for cell, pieces in lower.items()}
        self.upper = {cell: self.family.second.number(pieces, ORNAMENT) for cell, pieces in upper.items()}

    def fold_lower_layers(self, cells=None):
        """Merges the props into the layer of the edges: on every cell, for a map that has a file for
        only one, or on the cells given."""
        sheet = self.family.second
        stacks = {number: key for key, number in sheet.tiles.items()}
        for cell in [cell for cell in self.lower if cells is None or cell in cells]:
            number = self.lower.pop(cell)
            pieces, kind = stacks[number]
            self.edges[cell] = sheet.number(stacks[self.edges[cell]][0] + pieces,
                                            kind) if cell in self.edges else number
