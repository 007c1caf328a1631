"""Lays out the bytes of script files, and refuses what their format cannot hold."""

import re

LABEL_COUNT = 200
STORE_SIZE = 280_000
MAX_ADDRESS = 0xFFFF  # scripts keep addresses in 16-bit cells and variables
MARKER = b"\xff\xfc"
FIRST_REFERENCE_BYTE = 252


def read_opcodes(header):
    """Returns {"jump-if-equal": (9, ["value", "value", "label"]), ...} from opcodes.h."""
    return {
        re.sub(r"(?<!^)([A-Z])", r"-\1", name).lower(): (int(number), operands.split())
        for name, number, operands in re.findall(r"k(\w+) = (\d+), +//(.*)", header)
    }


class ScriptFile:
    """One file. A map's file follows the common one in the store, and shares its labels."""

    def __init__(self, common=None):
        self.data = bytearray()
        self.start = len(common.data) if common else 0
        self.numbers = dict(common.numbers) if common else {}
        self.inherited = set(common.defined) if common else set()
        self.defined = set()
        self.references = dict(common.references) if common else {}

    def number_of(self, label, place):
        number = self.numbers.setdefault(label, len(self.numbers))
        if number >= LABEL_COUNT:
            place.fail(f"more than {LABEL_COUNT} labels in the common and the map's file together")
        return number

    def label(self, name, place):
        if name in self.defined:
            place.fail(f"label {name} is defined twice")
        self.defined.add(name)
        self.data += MARKER + bytes([self.number_of(name, place)])
        self.require_addressable(place)

    def require_addressable(self, place):
        if self.start + len(self.data) > MAX_ADDRESS:
            place.fail(f"this lies past address {MAX_ADDRESS}")

    def emit(self, data, place):
        if MARKER in self.data[-1:] + bytes(data):
            place.fail("the bytes FF FC would be taken for a label")
        self.data += bytes(data)
        if self.start + len(self.data) >= STORE_SIZE:
            place.fail("the store is full")

    def reference(self, label, place):
        self.references.setdefault(label, place)
        return bytes([FIRST_REFERENCE_BYTE, self.number_of(label, place)])

    def finish(self, place):
        """Checks the references, and returns the file's bytes."""
        for label, used_at in self.references.items():
            if label not in self.defined | self.inherited:
                used_at.fail(f"label {label} is not defined")
        self.emit(b"\0", place)  # a marker in the last three bytes would not be found
        return bytes(self.data)


def word(value, place):
    if not -0x8000 <= value <= 0xFFFF:
        place.fail(f"{value} does not fit 16 bits")
    return (value & 0xFFFF).to_bytes(2, "little")


def byte(value, place, limit=255):
    if not 0 <= value <= limit:
        place.fail(f"{value} does not fit here: the range is 0 to {limit}")
    return value


def assemble_code(statement, file, names, opcodes):
    """A label with its instructions, a cell, a table of labels, or raw bytes."""
    place, arguments = statement.place, statement.arguments
    if statement.word.endswith(":"):
        file.label(statement.word[:-1], place)
        for inner in statement.body:
            assemble_code(inner, file, names, opcodes)
    elif statement.word == "cell" and 1 <= len(arguments) <= 2:
        file.label(arguments[0], place)
        file.emit(word(names.number((arguments + ["0"])[1], place), place), place)
    elif statement.word == "labels":
        file.emit(b"".join(file.reference(label, place) for label in arguments), place)
    elif statement.word == "bytes":
        file.emit([byte(names.number(value, place), place) for value in arguments], place)
    elif statement.word in opcodes:
        opcode, kinds = opcodes[statement.word]
        if len(kinds) != len(arguments):
            place.fail(f"{statement.word} takes: {' '.join(kinds) or 'nothing'}")
        operands = [operand(*pair, file, names, place) for pair in zip(kinds, arguments)]
        file.emit(bytes([opcode]) + b"".join(operands), place)
    else:
        place.fail(f"unknown instruction {statement.word}")


def operand(kind, text, file, names, place):
    """`[name]` reads a cell where a value is expected."""
    if kind not in ("value", "number"):
        return file.reference(text, place)
    if kind == "value" and text.startswith("["):
        return file.reference(text.strip("[]"), place)
    literal = word(names.number(text, place), place)
    if kind == "value" and FIRST_REFERENCE_BYTE <= literal[0] <= 254:
        place.fail(f"the literal {text} would be read as a reference: put it in a cell")
    return literal
