"""Joins the layout files into the one asset that the game reads.

Each file is preceded by its name, so that the game's reader, which alone knows the records, can
name the file and the line of a mistake.
"""

import argparse
from pathlib import Path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("sources", type=Path, nargs="+")
    arguments = parser.parse_args()
    joined = "".join(
        f"#file content/layout/{source.name}\n{source.read_text(encoding='utf-8')}\n"
        for source in arguments.sources
    )
    arguments.output.write_text(joined, encoding="utf-8")


if __name__ == "__main__":
    main()
