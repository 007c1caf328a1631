"""Fills the tables that C++ headers declare `extern const`. The header alone gives their shapes."""

import dataclasses
import pathlib
import re

from content_files import Group, namespace_at, placed, strip_comments

INTEGER_RANGES = {
    "int8_t": range(-(2**7), 2**7),
    "uint8_t": range(2**8),
    "int16_t": range(-(2**15), 2**15),
    "uint16_t": range(2**16),
    "int32_t": range(-(2**31), 2**31),
}
TEXT_PREFIXES = {"Text": "u", "std::u16string_view": "u", "AssetName": "", "std::string_view": ""}


@dataclasses.dataclass
class Shape:
    """A C++ type: a scalar, a sequence of `element` (of any length without `size`), or a struct."""

    spelling: str
    element: "Shape | None" = None
    size: int | None = None
    fields: dict | None = None

    @property
    def is_scalar(self):
        return self.element is None and self.fields is None


class Fields(dict):
    """The checked value of a struct; its fields read as attributes."""

    __getattr__ = dict.__getitem__


def check(shape, value, place, what):
    """Returns `value` as `shape` holds it. `place` is blamed for values that have none."""
    place = getattr(value, "place", None) or place
    if shape.is_scalar:
        _check_scalar(shape.spelling, value, place, what)
        return placed(value, place)
    if shape.fields and isinstance(value, dict):
        value = [value[name] for name in shape.fields]
    if not isinstance(value, (list, tuple)):
        place.fail(f"{what} takes values in parentheses, not {value!r}")
    size = len(shape.fields) if shape.fields else shape.size
    if size is not None and len(value) != size:
        place.fail(f"{what} takes {size} values, not {len(value)}")
    if shape.fields:
        return Fields((name, check(field, item, place, f"{what}.{name}"))
                      for (name, field), item in zip(shape.fields.items(), value))
    return placed([check(shape.element, item, place, f"{what}[{index}]")
                   for index, item in enumerate(value)], place)


def _check_scalar(kind, value, place, what):
    if kind in TEXT_PREFIXES:
        if not isinstance(value, str):
            place.fail(f"{what} takes a text, not {value!r}")
        if any(ord(character) > 0xFFFF for character in value):
            place.fail(f"{what} holds a character outside the Basic Multilingual Plane")
    elif not isinstance(value, (int, float) if kind == "float" else int):
        place.fail(f"{what} takes {kind}, not {value!r}")
    elif kind != "float" and int(value) not in INTEGER_RANGES[kind]:
        place.fail(f"{what}: {value} does not fit {kind}")


class TableSet:
    """The tables that some headers declare, and the values given to them so far."""

    def __init__(self, source_root, headers, constants):
        """`headers` are named as #include names them; `constants` may stand for sizes and values."""
        self.constants = constants
        self.values = {}
        self._structs = {}
        self._declared = {}
        for header in headers:
            code = strip_comments((pathlib.Path(source_root) / header).read_text("utf-8"))
            for match in re.finditer(r"^struct (\w+) \{(.*?)^\};", code, re.M | re.S):
                self._structs[match[1]] = re.findall(r"^  (\w[^(;]*?) (\w+)(?:\{\}| = [^;]+)?;",
                                                     match[2], re.M)
            for match in re.finditer(r"extern const\s+([^;]+?)\s+(\w+);", code):
                scope = namespace_at(code, match.start())
                name = f"{scope}::{match[2]}" if scope else match[2]
                self._declared[name] = (header, scope, " ".join(match[1].split()))

    def __getitem__(self, name):
        return self.values[name]

    def shape(self, name, place):
        if name not in self._declared:
            place.fail(f"no header declares the table '{name}'")
        _, scope, spelling = self._declared[name]
        return self._parse_type(spelling, scope, place)

    def define(self, name, value, place):
        """Gives a table its value: nested lists, with a list or a dict for each struct."""
        if name in self.values:
            place.fail(f"'{name}' is given twice")
        self.values[name] = check(self.shape(name, place), value, place, name)

    def read(self, section):
        """Gives a table its value from the section of its name."""
        shape = self.shape(section.name, section.place)
        rows = section.rows(self.constants)
        for option in section.options.keys() - {"per", "width"}:
            section.place.fail(f"unknown option '{option}'")
        if shape.element is None:
            section.place.fail(f"'{section.name}' is not a table of rows")
        if shape.element.fields:
            columns = list(shape.element.fields)
            if not rows or rows[0].label != "columns" or rows.pop(0).values != columns:
                section.place.fail(f"the first line must be 'columns: {' '.join(columns)}'")

        if "per" in section.options:
            per = section.options["per"]
            entries = _numbered(rows, shape.size // per, section)
            value = [item for entry in entries for item in pad(entry, per, "")]
        elif shape.element.is_scalar and all(row.label is None for row in rows):
            value = [item for row in rows for item in row.values]
        else:
            entries = _numbered(rows, shape.size, section)
            value = [_entry(shape.element, entry) for entry in entries]
        if "width" in section.options:
            check_width(value, section.options["width"])
        self.define(section.name, value, section.place)

    def source(self):
        """Returns the C++ source that defines every table given so far."""
        headers = sorted({self._declared[name][0] for name in self.values})
        lines = ["// Generated from content/. Do not edit."]
        lines += [f'#include "{header}"' for header in headers]
        for name, value in self.values.items():
            _, scope, spelling = self._declared[name]
            short_name = name.split("::")[-1]
            lists = []
            initialiser = _emit(self.shape(name, None), value, short_name, lists)
            lines += [f"namespace cathedrion{'::' + scope if scope else ''} {{", *lists,
                      f"constinit const {spelling} {short_name} = {initialiser};", "}"]
        return "\n".join(lines) + "\n"

    def _parse_type(self, spelling, scope, place):
        if match := re.fullmatch(r"std::array<(.+), ([\w: *+-]+)>", spelling):
            terms = re.split(r" ([+-]) ", match[2])
            size = self._product(terms[0], scope, place)
            for sign, term in zip(terms[1::2], terms[2::2]):
                size += self._product(term, scope, place) * (1 if sign == "+" else -1)
            return Shape(spelling, self._parse_type(match[1], scope, place), size)
        if match := re.fullmatch(r"(?:List<|std::span<const )(.+)>", spelling):
            return Shape(spelling, self._parse_type(match[1], scope, place))
        if spelling in self._structs:
            return Shape(spelling, fields={name: self._parse_type(kind, scope, place)
                                           for kind, name in self._structs[spelling]})
        if spelling not in (*INTEGER_RANGES, *TEXT_PREFIXES, "float"):
            place.fail(f"a table cannot hold the type '{spelling}'")
        return Shape(spelling)

    def _product(self, term, scope, place):
        product = 1
        for factor in term.split(" * "):
            known = self.constants.get(f"{scope}::{factor}", self.constants.get(factor))
            if known is None and not factor.isdigit():
                place.fail(f"unknown size '{factor}'")
            product *= int(factor) if known is None else known
        return product


def pad(values, size, filler):
    """Returns a line's values filled up to `size`."""
    if len(values) > size:
        values.place.fail(f"at most {size} values fit here, not {len(values)}")
    return placed([*values, *[filler] * (size - len(values))], values.place)


def check_width(value, width):
    """Refuses any text in `value` that is longer than `width` characters."""
    if isinstance(value, list):
        for item in value:
            check_width(item, width)
    elif isinstance(value, str) and len(value) > width:
        value.place.fail(f"'{value}' has {len(value)} characters; {width} fit")


def _numbered(rows, size, section):
    """Orders rows by their labels; a "rest:" row stands for every row that is left out."""
    entries, rest, index = {}, None, -1
    for row in rows:
        if row.label == "rest":
            rest = row.values
            continue
        if row.label is None:
            index += 1
        elif row.label.isdigit():
            index = int(row.label)
        else:
            row.place.fail(f"'{row.label}' is not a row number")
        if index in entries:
            row.place.fail(f"row {index} is given twice")
        if size is not None and index >= size:
            row.place.fail(f"{section.name} has only {size} rows")
        entries[index] = row.values
    count = max(entries, default=-1) + 1 if size is None else size
    if rest is None:
        for missing in sorted(set(range(count)) - entries.keys()):
            section.place.fail(f"row {missing} of {section.name} is missing")
    return [entries.get(index, rest) for index in range(count)]


def _entry(shape, values):
    if not shape.is_scalar:
        return values
    if len(values) != 1 or isinstance(values[0], Group):
        values.place.fail(f"a row takes 1 value, not {len(values)}")
    return values[0]


def _emit(shape, value, table, lists):
    """Returns the initialiser of a value, adding to `lists` the arrays that its spans refer to."""
    if shape.spelling in TEXT_PREFIXES:
        escapes = {ord("\\"): "\\\\", ord('"'): '\\"', ord("\n"): "\\n", ord("\t"): "\\t"}
        return f'{TEXT_PREFIXES[shape.spelling]}"{value.translate(escapes)}"'
    if shape.is_scalar:
        return f"{float(value)!r}f" if shape.spelling == "float" else str(int(value))
    if shape.fields:
        items = [_emit(field, value[name], table, lists) for name, field in shape.fields.items()]
        return "{" + ", ".join(items) + "}"
    items = [_emit(shape.element, item, table, lists) for item in value]
    if not items:
        return "{}"
    braces = "{{" + (", " if shape.element.is_scalar else ",\n  ").join(items) + "}}"
    if shape.size is not None:
        return braces
    name = f"{table}_list{len(lists)}"
    lists.append(f"constexpr std::array<{shape.element.spelling}, {len(items)}> {name} = {braces};")
    return f"{shape.spelling}({name})"
