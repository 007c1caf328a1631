"""Writes the "sjis" table: a line for each character of code page 932, with its code point."""

import sys
import unicodedata

from content_files import write_if_changed


def rows():
    for code in [*range(0x80), *range(0xA1, 0xE0), *range(0x8140, 0xFD00)]:
        text = code.to_bytes(1 if code < 0x100 else 2, "big").decode("cp932", "replace")
        if len(text) == 1 and text != "\ufffd" and unicodedata.category(text) != "Co":
            yield f"{code:X}\t{ord(text):X}\n"


if __name__ == "__main__":
    write_if_changed(sys.argv[1], "".join(rows()))
