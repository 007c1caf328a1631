"""Reads the text files under content/ (see docs/content.md) and reports faults by file and line."""

import dataclasses
import pathlib
import re
import sys


class ContentError(Exception):
    """A fault in a content file; its text is "file:line: reason"."""


@dataclasses.dataclass(frozen=True)
class Place:
    """A line of a file."""

    path: str
    line: int

    def fail(self, reason):
        raise ContentError(f"{self.path}:{self.line}: {reason}")


# Values behave as the plain Python ones, and remember in `place` where they were written.
class Integer(int):
    place = None


class Real(float):
    place = None


class Text(str):
    place = None


class Group(list):
    place = None


def placed(value, place):
    """Returns a plain number, text or list as a value written at `place`."""
    kinds = ((int, Integer), (float, Real), (str, Text), ((list, tuple), Group))
    result = next(kind for plain, kind in kinds if isinstance(value, plain))(value)
    result.place = place
    return result


@dataclasses.dataclass
class Row:
    """A line of values, which may begin with "label:"."""

    place: Place
    label: str | None
    values: Group


@dataclasses.dataclass
class Section:
    """The lines under a "[name argument] option=value" heading."""

    place: Place
    name: str
    argument: str | None
    options: dict
    lines: list = dataclasses.field(default_factory=list)  # of (place, tokens)

    def rows(self, constants):
        """Returns the lines as rows, with every name replaced by its constant."""
        return [_parse_row(tokens, place, constants) for place, tokens in self.lines]

    def record(self, constants, defaults):
        """Reads "field: values" lines into a dict with the keys of `defaults`.

        A field whose default is a list gets all its values, any other exactly one; a default of
        None makes the field compulsory.
        """
        fields = {}
        for row in self.rows(constants):
            if row.label not in defaults:
                row.place.fail(f"unknown field '{row.label}'; {self.name} has {', '.join(defaults)}")
            if row.label in fields:
                row.place.fail(f"'{row.label}' is given twice")
            is_list = isinstance(defaults[row.label], list)
            if not is_list and len(row.values) != 1:
                row.place.fail(f"'{row.label}' takes one value, not {len(row.values)}")
            fields[row.label] = row.values if is_list else row.values[0]
        for name, default in defaults.items():
            if name not in fields:
                if default is None:
                    self.place.fail(f"'{name}' is missing")
                fields[name] = placed(default, self.place)
        return fields


_HEADING = re.compile(r"\[([\w:.]+)(?: (\w+))?\]((?:\s+\w+=\d+)*)\s*(?:#.*)?")
_TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|#.*|[()"]|[^\s()"#]+')


def read_sections(path):
    """Returns the sections of a file. A line goes on while a parenthesis is open, or after "\\"."""
    sections = []
    depth, continued = 0, False
    for number, line in enumerate(pathlib.Path(path).read_text("utf-8").split("\n"), 1):
        place = Place(str(path), number)
        if line.startswith("[") and depth == 0:
            heading = _HEADING.fullmatch(line) or place.fail("malformed heading")
            options = {key: int(value) for key, value in re.findall(r"(\w+)=(\d+)", heading[3])}
            sections.append(Section(place, heading[1], heading[2], options))
            continued = False
            continue
        tokens = [(word, place) for word in _TOKEN.findall(line) if not word.startswith("#")]
        if not tokens:
            continue
        if not sections:
            place.fail("values before the first heading")
        if depth == 0 and not continued:
            sections[-1].lines.append((place, []))
        continued = tokens[-1][0] == "\\"
        sections[-1].lines[-1][1].extend(tokens[:-1] if continued else tokens)
        for word, _ in tokens:
            depth += (word == "(") - (word == ")")
            if depth < 0:
                place.fail("')' without '('")
    if depth > 0:
        sections[-1].lines[-1][0].fail("'(' is never closed")
    return sections


def _parse_row(tokens, place, constants):
    label = None
    if tokens[0][0].endswith(":"):
        label, tokens = tokens[0][0][:-1], tokens[1:]
    groups = [placed([], place)]
    for word, word_place in tokens:
        if word == "(":
            groups.append(placed([], word_place))
        elif word == ")":
            groups[-2].append(groups.pop())
        elif label == "columns":
            groups[-1].append(word)
        else:
            groups[-1].append(placed(_parse_value(word, word_place, constants), word_place))
    return Row(place, label, groups[0])


def _parse_value(word, place, constants):
    if word == '"':
        place.fail("a text is never closed")
    if word.startswith('"'):
        return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m[1], m[1]), word[1:-1])
    if re.fullmatch(r"-?\d+\.\d+", word):
        return float(word)
    total = 0
    for term in word.split("+"):
        if re.fullmatch(r"-?\d+|0x[0-9A-Fa-f]+", term):
            total += int(term, 16 if "x" in term else 10)
        elif term in constants:
            total += constants[term]
        else:
            place.fail(f"unknown name '{term}'")
    return total


def strip_comments(code):
    return re.sub(r"//.*", "", code)


def namespace_at(code, position):
    """Returns the namespace, below `cathedrion`, that is open at `position` of C++ code."""
    scopes = []
    for match in re.finditer(r"namespace ([\w:]+) \{|[{}]", code[:position]):
        if match[0] == "}":
            scopes.pop()
        else:
            scopes.append(match[1] or "")
    return "::".join(name for name in "::".join(scopes).split("::") if name not in ("", "cathedrion"))


def read_constants(headers):
    """Returns the literal integer constants of C++ headers, by names such as "var::kGold"."""
    constants = {}
    for header in headers:
        code = strip_comments(pathlib.Path(header).read_text("utf-8"))
        scope, scope_end = "", -1
        for match in re.finditer(r"constexpr \w+ (k\w+) =\s+(-?\d+|0x[0-9A-Fa-f]+);", code):
            if scope_end < 0 or re.search("[{}]", code[scope_end : match.start()]):
                scope = namespace_at(code, match.start())
            scope_end = match.end()
            constants[f"{scope}::{match[1]}" if scope else match[1]] = int(match[2], 0)
    return constants


def write_if_changed(path, contents):
    """Writes text or bytes, leaving an equal file alone so that nothing is rebuilt from it."""
    path = pathlib.Path(path)
    data = contents.encode("utf-8") if isinstance(contents, str) else contents
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def run_tool(main):
    """Runs a content tool, and ends with the message alone when the content is at fault."""
    try:
        main()
    except ContentError as error:
        sys.exit(str(error))
