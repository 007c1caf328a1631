"""Builds the game's fixed tables, and the monster data file, from the .tables files of content/."""

import argparse
import pathlib

import cards
import tables_checks
import tables_records
from content_files import read_constants, read_sections, run_tool, write_if_changed
from cpp_tables import TableSet

RECORD_KINDS = ("monster", "quest", "item", "card", "relic")


def build(source_root, content_root):
    """Returns the checked tables and the monster data file."""
    headers = sorted((source_root / "data").rglob("*.h"))
    constants = read_constants([*headers, *(source_root / "shell/vocabulary").glob("*.h")])
    constants.update(cards.vocabulary())
    tables = TableSet(source_root, [h.relative_to(source_root).as_posix() for h in headers], constants)

    sections = [s for path in sorted(content_root.rglob("*.tables")) for s in read_sections(path)]
    for section in sections:
        if section.name not in RECORD_KINDS:
            tables.read(section)
    monster_file = tables_records.define_monsters(tables, sections)
    tables_records.define_quests(tables, sections)
    tables_records.define_items(tables, sections)
    cards.define_cards(tables, content_root)
    cards.define_relics(tables, content_root)
    tables_checks.check_all(tables)
    return tables, monster_file


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True, help="the src/ folder")
    parser.add_argument("--content", type=pathlib.Path, required=True, help="the content/ folder")
    parser.add_argument("--code", required=True, help="C++ file to write")
    parser.add_argument("--monsters", required=True, help="monster data file to write")
    arguments = parser.parse_args()

    tables, monster_file = build(arguments.source, arguments.content)
    write_if_changed(arguments.code, tables.source())
    write_if_changed(arguments.monsters, monster_file)


if __name__ == "__main__":
    run_tool(main)
