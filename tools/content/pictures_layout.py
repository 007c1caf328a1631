"""Packs patterns into sheets, and writes the sheets as SVG and their tables and names as C++."""

import dataclasses
import re

# Each pattern owns a margin of one pixel, so that filtering never reaches a neighbour.
MARGIN = 1
MAX_SIDE = 4096
NOTICE = "// Generated from content/art by tools/content/pictures.py.\n"


@dataclasses.dataclass
class Layout:
    rectangles: dict  # by row
    anchors: dict
    width: int
    height: int


def lay_out(table, sheets):
    """Places every row that any of the table's sheets has, keeping the given rectangles."""
    rectangles = {row: tuple(given[:4]) for row, given in enumerate(table.given)}
    anchors = {row: tuple(given[4:]) for row, given in enumerate(table.given) if given[4:]}
    wanted = {}
    for sheet in sheets:
        for row, picture in sheet.pictures.items():
            other = wanted.setdefault(row, picture)
            size = rectangles[row][2:] if row in rectangles else (other.width, other.height)
            if (picture.width, picture.height) != size:
                picture.place.fail(f"{picture.label}: row {row} of {table.name} is {size[0]} x {size[1]}")
            if picture.anchor is not None and anchors.setdefault(row, picture.anchor) != picture.anchor:
                picture.place.fail(f"{picture.label}: row {row} of {table.name} is anchored at {anchors[row]}")

    loose = {row: picture for row, picture in wanted.items() if row not in rectangles}
    width = max([table.width, *(picture.width + 2 * MARGIN for picture in loose.values())])
    rectangles |= _pack(loose, list(rectangles.values()), width)
    return Layout(rectangles, anchors,
                  max([1, *(x + w + MARGIN for x, _, w, _ in rectangles.values())]),
                  max([1, *(y + h + MARGIN for _, y, _, h in rectangles.values())]))


def _pack(pictures, obstacles, width):
    """Fills shelves from the top, tallest picture first, stepping over the obstacles."""
    placed = {}
    x = y = MARGIN
    shelf = 0
    for row, picture in sorted(pictures.items(), key=lambda item: (-item[1].height, item[0])):
        while True:
            if x + picture.width + MARGIN > width:
                x, y, shelf = MARGIN, y + max(shelf, 8) + 2 * MARGIN, 0
            spot = (x, y, picture.width, picture.height)
            blocker = next((other for other in obstacles if _touch(spot, other)), None)
            if not blocker:
                break
            x = blocker[0] + blocker[2] + 2 * MARGIN
        if y + picture.height > MAX_SIDE:
            picture.place.fail(f"{picture.label}: the sheet is full")
        placed[row] = spot
        x += picture.width + 2 * MARGIN
        shelf = max(shelf, picture.height)
    return placed


def _touch(a, b):
    gap = 2 * MARGIN
    return all(a[i] < b[i] + b[i + 2] + gap and b[i] < a[i] + a[i + 2] + gap for i in (0, 1))


def lay_out_all(art):
    tables = {}
    for sheet in art.sheets.values():
        tables.setdefault(sheet.table, []).append(sheet)
    return {table: lay_out(table, sheets) for table, sheets in tables.items()}


def document(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}">{body}</svg>')


def _window(x, y, width, height, source_x, source_y, body):
    return (f'<svg x="{x}" y="{y}" width="{width}" height="{height}" '
            f'viewBox="{source_x} {source_y} {width} {height}">{body}</svg>')


def place_picture(picture, key, x, y, extrude=False):
    """The picture at (x, y), cut to its size, with its ids kept apart from others' by `key`."""
    body = re.sub(r'(\sid="|url\(#|href="#)', rf"\1{key}-", picture.svg())
    w, h = picture.width, picture.height
    if not extrude:
        return _window(x, y, w, h, 0, 0, body)
    columns = ((x - 1, 1, 0), (x, w, 0), (x + w, 1, w - 1))
    rows = ((y - 1, 1, 0), (y, h, 0), (y + h, 1, h - 1))
    return f'<defs><g id="{key}">{body}</g></defs>' + "".join(
        _window(left, top, across, down, source_x, source_y, f'<use href="#{key}"/>')
        for left, across, source_x in columns for top, down, source_y in rows)


def sheet_svg(sheet, layout):
    return document(layout.width, layout.height, "".join(
        place_picture(picture, f"p{row}", *layout.rectangles[row][:2],
                      picture.stretch and row >= len(sheet.table.given))
        for row, picture in sorted(sheet.pictures.items())))


def _numbers(values):
    return ", ".join(map(str, values))


def tables_source(art, layouts):
    arrays, spans, cases = [], [], []
    for table, layout in layouts.items():
        rows = (layout.rectangles.get(row, (0, 0, 0, 0))
                + (layout.anchors.get(row, (0, 0)) if table.anchored else ())
                for row in range(table.rows))
        values = "".join(f"    {_numbers(row)},\n" for row in rows)
        arrays.append(f"constexpr int16_t {table.name}_values[] = {{\n{values}}};\n")
        spans.append(f"const PatternTable {table.name} = {table.name}_values;\n")
    for sheet in art.sheets.values():
        if unmade := [row for row in range(sheet.table.rows) if row not in sheet.pictures]:
            arrays.append(f"constexpr int16_t {sheet.name}_unmade[] = {{{_numbers(unmade)}}};\n")
            cases.append(f'  if (file == "{sheet.file}") return {sheet.name}_unmade;\n')
    return (f'{NOTICE}#include "draw2d/image_tables.h"\n\nnamespace cathedrion {{\nnamespace {{\n\n'
            f'{"".join(arrays)}\n}}  // namespace\n\n{"".join(spans)}\n'
            f'std::span<const int16_t> UnmadeRows([[maybe_unused]] std::string_view file) {{\n'
            f'{"".join(cases)}  return {{}};\n}}\n\n}}  // namespace cathedrion\n')


def names_header(art, topic):
    names = sorted((number, name) for name, (home, number, _) in art.names.items() if home == topic)
    constants = "".join(f"constexpr int {name} = {number};\n" for number, name in names)
    return (f"{NOTICE}#pragma once\n\nnamespace cathedrion::ptn {{\n{constants}"
            "}  // namespace cathedrion::ptn\n")
