"""What the descriptions under content/art declare: tables, sheets, patterns and whole images."""

import dataclasses
import functools
import json
import pathlib
import re
import runpy
import sys
import traceback

from content_files import ContentError, Place


@dataclasses.dataclass(eq=False)
class Table:
    """The rectangles of one sheet, or of several that are laid out alike."""

    name: str
    rows: int
    width: int  # of its sheets, unless a picture is wider
    # Fixed rectangles of the first rows; in an anchored table each may end with its anchor.
    given: list = dataclasses.field(default_factory=list)
    anchored: bool = False  # each rectangle is followed by an anchor point


@dataclasses.dataclass(eq=False)
class Sheet:
    name: str
    file: str
    table: Table
    first: int  # the pattern number of row 0
    pictures: dict = dataclasses.field(default_factory=dict)  # by row


@dataclasses.dataclass(eq=False)
class Picture:
    place: Place
    label: str
    width: int
    height: int
    parts: tuple
    stretch: bool = False
    anchor: tuple = None  # None: the row's given anchor, else (0, 0)

    def svg(self):
        try:
            return compose(self.parts, self.width, self.height)
        except (LookupError, TypeError, ValueError) as error:
            self.place.fail(f"{self.label}: {error}")


class Art:
    """Everything that has been declared."""

    def __init__(self, icons=None):
        self.icons_path = icons
        self.sheets = {}
        self.images = {}
        self.templates = {}
        self.names = {}  # constant -> (topic, pattern number, place)
        self.topics = set()
        self.source = None  # the description being read

    @functools.cached_property
    def icons(self):
        return json.loads(pathlib.Path(self.icons_path).read_text("utf-8"))["icons"]

    def place(self):
        """The line of the current description that is being run."""
        lines = [frame.lineno for frame in traceback.extract_stack()
                 if frame.filename == str(self.source)]
        return Place(str(self.source), lines[-1])


art = Art()


def compose(parts, width, height):
    """Joins parts into SVG. A part is SVG text, a function of the size, or a list of parts."""
    if callable(parts):
        return compose(parts(width, height), width, height)
    if isinstance(parts, str):
        return parts
    return "".join(compose(part, width, height) for part in parts)


def icon_body(name):
    """The shapes of a Game Icons figure, 512 units square and filled with `currentColor`."""
    if name not in art.icons:
        raise LookupError(f"there is no figure '{name}' (try: pictures.py figures WORD)")
    return art.icons[name]["body"]


def sheet(name, file, table, first):
    art.sheets[name] = Sheet(name, file, table, first)


def pattern(number, name, width, height, *parts, stretch=False, anchor=None, sheet=None):
    """Adds a pattern to the sheet that the description's folder names, or to `sheet`.

    `name` becomes ptn::name, and may be None. `stretch` repeats the edge pixels outwards, which a
    pattern needs if it is stretched or tiled.
    """
    place = art.place()
    sheet_name = sheet or art.source.parent.name
    target = art.sheets.get(sheet_name) or place.fail(f"there is no sheet '{sheet_name}'")
    row = number - target.first
    if not 0 <= row < target.table.rows:
        last = target.first + target.table.rows - 1
        place.fail(f"sheet {sheet_name} holds patterns {target.first} to {last}, not {number}")
    if row in target.pictures:
        other = target.pictures[row].place
        place.fail(f"pattern {number} is already made at {other.path}:{other.line}")
    if name:
        _add_name(name, number, place)
    label = f"{number} {name or ''}".strip()
    target.pictures[row] = _picture(place, label, width, height, parts, stretch, anchor)


def image(file, width, height, *parts):
    """Adds a whole picture, as the resource `file`."""
    place = art.place()
    if file in art.images or any(file == each.file for each in art.sheets.values()):
        place.fail(f"'{file}' is already an image or a sheet")
    art.images[file] = _picture(place, file, width, height, parts)


def template(file, description):
    """Adds a model, a material or the like (docs/templates.md), as the resource `file`."""
    if file in art.templates:
        art.place().fail(f"'{file}' is already a template")
    art.templates[file] = description


def _picture(place, label, width, height, *rest):
    if not all(isinstance(side, int) and side > 0 for side in (width, height)):
        place.fail(f"{label}: the size must be in whole pixels")
    return Picture(place, label, width, height, *rest)


def _add_name(name, number, place):
    if not re.fullmatch(r"k[A-Z]\w*", name):
        place.fail(f"'{name}' is not of the form kName")
    if name in art.names:
        other = art.names[name][2]
        place.fail(f"ptn::{name} is already named at {other.path}:{other.line}")
    art.names[name] = (art.source.stem, number, place)


def load(folder, icons):
    """Runs the catalogue and every description of a folder such as content/art."""
    art.__init__(icons)
    folder = pathlib.Path(folder).resolve()
    sys.path.insert(0, str(folder))
    on_sheets = sorted(folder.glob("sheets/*/*.py"))
    art.topics = {source.stem for source in on_sheets}
    for art.source in [folder / "catalogue.py", *on_sheets, *sorted(folder.glob("images/**/*.py"))]:
        try:
            runpy.run_path(str(art.source))
        except ContentError:
            raise
        except Exception as error:
            frames = traceback.extract_tb(error.__traceback__)
            lines = [frame.lineno for frame in frames if frame.filename == str(art.source)]
            Place(str(art.source), lines[-1] if lines else 1).fail(repr(error))
    return art
