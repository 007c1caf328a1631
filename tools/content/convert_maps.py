"""Turns content/maps/ into the data files, tile sheets and mini maps of the field."""

import argparse
import concurrent.futures
import pathlib
import re
import struct
import sys

sys.path.append(str(pathlib.Path(__file__).resolve().parents[2] / "content/art"))

from content_files import Place, read_constants, read_sections, run_tool, write_if_changed
from maps.layers import Family, Layers
from maps.source import Library
from pictures import rasterise_cached
from pictures_layout import document
from pictures_model import art
from tiles.ground import SHADOW, darker, lighter, rect

ATTRIBUTE_HEADER = 140
GROUND_LEVEL = 1
MAX_LIGHTS = 255
MINI_CELL = 2

# Slopes from the picture's brightness: each channel averages it with its own inverse, shifted.
RELIEF = """<filter id="relief" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
<feColorMatrix values=".3 .5 .2 0 0 .3 .5 .2 0 0 0 0 0 0 1 0 0 0 0 1" result="height"/>
<feColorMatrix values="-1 0 0 0 1 0 0 0 0 0 0 0 0 0 1 0 0 0 0 1"/><feOffset dx="-1" result="right"/>
<feColorMatrix in="height" values="0 0 0 0 0 0 -1 0 0 1 0 0 0 0 0 0 0 0 0 1"/><feOffset dy="-1"/>
<feComposite in2="right" operator="arithmetic" k2="1" k3="1"/>
<feComposite in2="height" operator="arithmetic" k2=".5" k3=".5"/></filter>"""


def grid_file(size, cells, empty, code="h"):
    width, height = size
    values = [cells.get((x, y), empty) for y in range(height) for x in range(width)]
    return struct.pack(f"<2H{len(values)}{code}", width, height, *values)


def data_files(layers):
    """By the suffix of their names."""
    size, areas = layers.map.size, layers.map.areas
    stops = [areas.get(number, (0, 0, 0, 0)) for number in range(max(areas, default=-1) + 1)]
    if len(layers.lights) > MAX_LIGHTS:
        layers.map.place.fail(f"more than {MAX_LIGHTS} props give light")
    return {
        "_mp": grid_file(size, layers.base, layers.family.void),
        "_1_mp": grid_file(size, layers.edges, -1),
        "_4_mp": grid_file(size, layers.lower, -1),
        "_2_mp": grid_file(size, layers.upper, -1),
        "_3_mp": grid_file(size, {}, GROUND_LEVEL, "B"),
        "_st_mp": bytes([len(stops)]) + b"".join(struct.pack("<4H", *stop) for stop in stops),
        "_wp_mp": bytes([0]),  # the map's script makes its warps
        "_light_mp": bytes([len(layers.lights), *(value for light in layers.lights for value in light)]),
    }


def mini_map(layers):
    width, height = (side * MINI_CELL for side in layers.map.size)
    cells = (rect(x * MINI_CELL, y * MINI_CELL, MINI_CELL, MINI_CELL,
                  lighter(ground.colour, 0.25) if layers.is_walkable((x, y)) else darker(ground.colour, 0.45))
             for (x, y), ground in layers.map.ground.items())
    return document(width, height, rect(0, 0, width, height, SHADOW) + "".join(cells))


def sheet_pictures(letter, family):
    for name, sheet in ((f"{letter}_map_png", family.base), (f"{letter}_mapk_png", family.second)):
        yield name, document(*sheet.size(), sheet.svg())
        flat = rect(0, 0, *sheet.size(), "#808080")
        yield f"{name}_n", document(*sheet.size(),
                                    f'{RELIEF}<g filter="url(#relief)">{flat}{sheet.svg()}</g>')


class GameTables:
    """What the game's own tables say about the maps."""

    def __init__(self, source, content):
        constants = read_constants([*source.glob("data/*.h"), *source.glob("shell/vocabulary/*.h")])
        sections = {section.name: section for path in content.glob("tables/*.tables")
                    for section in read_sections(path)}

        def rows(name):
            return [row for row in sections[name].rows(constants) if row.label != "columns"]

        self.files = [[str(name) for name in row.values] for row in rows("GDAT::map_ptn_file_tbl")]
        self.pictures = [[str(name) for name in row.values] for row in rows("GDAT::map_atr_file_table")]
        # A relic is read from two cells below, so its stand reaches one cell down.
        self.relic_cells = [(row.values[1], row.values[2] + 1) for row in rows("tile_hihou_tbl")]
        self.arrivals = []  # (map, cell, place)
        for row in rows("map_escape_tbl") + rows("GDAT::pinPointWarpTbl"):
            number, x, y, offset = map(int, row.values[:4])
            self.arrivals += [(number, (column, y), row.place) for column in {x, x + (offset > 0)}]

    def rows_of(self, stem):
        return [row for row, names in enumerate(self.files) if names[0] == f"{stem}_mp"]


RELIC_GALLERY = 20  # the map that shows the owned relics on their stands


def script_cells(content):
    """Where the scripts put people, and where their warps lead: (map, cell, place)."""
    for path in sorted([*content.glob("maps/*.script"), *content.glob("scripts/*.library")]):
        own = int(path.name[:2]) if path.suffix == ".script" else None
        for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
            place, target = Place(str(path), number), re.search(r"\bmap=(\d+)", line)
            for field, x, y in re.findall(r"\b(at|to)=(\d+),(\d+)", line):
                yield int(target[1]) if target and field == "to" else own, (int(x), int(y)), place
            if warp := re.search(r"\bwarp (\d+) (\d+) (\d+)", line):
                yield int(warp[1]), (int(warp[2]), int(warp[3])), place


def check_arrivals(layers, rows, arrivals):
    later_bases = {21: 2, 22: 2, 23: 2}  # file rows that stand in for another map's
    for number, (x, y), place in arrivals:
        if number not in rows and number not in map(later_bases.get, rows):
            continue
        in_view = any(left <= x < right and top <= y < bottom
                      for left, top, right, bottom in layers.map.areas.values())
        if not layers.is_walkable((x, y)) or not in_view:
            place.fail(f"cell {x},{y} of {layers.map.stem} is blocked, or in no stop area")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("source", "content", "icons", "cache", "output"):
        parser.add_argument(f"--{name}", type=pathlib.Path, required=True)
    options = parser.parse_args()
    art.icons_path = options.icons

    tables = GameTables(options.source, options.content)
    arrivals = tables.arrivals + list(script_cells(options.content))
    library = Library(sorted(options.content.glob("maps/*.map")), {"tile_hihou_tbl": tables.relic_cells})
    families, pictures = {}, {}
    for field_map in library.maps():
        rows = tables.rows_of(field_map.stem) or field_map.place.fail(f"no map's files are named {field_map.stem}")
        attributes, _, _, mini = tables.pictures[rows[0]]
        layers = Layers(field_map, families.setdefault(attributes[0], Family()))
        check_arrivals(layers, rows, arrivals)
        if f"{field_map.stem}_4_mp" not in tables.files[rows[0]]:
            layers.fold_lower_layers()
        elif RELIC_GALLERY in rows:
            # The relics are drawn between the two layers of props, so their stands take the first.
            layers.fold_lower_layers({(x, y - row) for x, y in tables.relic_cells for row in (0, 1)})
        for suffix, data in data_files(layers).items():
            write_if_changed(options.output / f"{field_map.stem}{suffix}.bin", data)
        if mini:
            pictures[mini] = mini_map(layers)
    for letter, family in families.items():
        write_if_changed(options.output / f"{letter}_map_cel_mp.bin", bytes(ATTRIBUTE_HEADER)
                         + family.base.kinds() + family.second.kinds())
        pictures.update(sheet_pictures(letter, family))

    def render(name):
        write_if_changed(options.output / f"{name}.png",
                         rasterise_cached(name, pictures[name], options.cache))

    with concurrent.futures.ThreadPoolExecutor() as pool:
        list(pool.map(render, pictures))


if __name__ == "__main__":
    run_tool(main)
