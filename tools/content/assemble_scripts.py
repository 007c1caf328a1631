"""Assembles content/scripts/ into the event script files, mstr_000 and one for each map."""

import argparse
import pathlib
import re

from content_files import Place, read_constants, run_tool, write_if_changed
from scenes import read_cast
from scripts.maps import MapScript
from scripts.source import Names, parse
from scripts.store import ScriptFile, assemble_code, read_opcodes


class Assembler:
    """Holds what all scripts share: names, speakers, routines and the common file."""

    def __init__(self, source_dir, cast):
        headers = [
            *source_dir.glob("shell/vocabulary/*.h"), *source_dir.glob("script/*/*.h"),
            source_dir / "platform/sound/sound_ids.h"]
        self.names = Names(read_constants(headers))
        self.opcodes = read_opcodes((source_dir / "script/interpreter/opcodes.h").read_text("utf-8"))
        self.cast = cast
        self.routines = {}
        self.common = ScriptFile()

    def declares(self, statement):
        if statement.word == "define":
            self.names.define(statement)
        elif statement.word == "routine":
            if statement.rest in self.routines:
                statement.place.fail(f"routine {statement.rest} is defined twice")
            self.routines[statement.rest] = statement
        else:
            return False
        return True

    def add_library(self, statements):
        for statement in statements:
            if not self.declares(statement):
                statement.place.fail("a library holds only `define` and `routine`")

    def assemble_common(self, statements):
        """The labels that it leaves undefined are each map's to define."""
        for statement in statements:
            if not self.declares(statement):
                assemble_code(statement, self.common, self.names, self.opcodes)
        return bytes(self.common.data)

    def assemble_map(self, statements, path):
        file, script = ScriptFile(self.common), MapScript(self.names, self.cast, self.routines)
        for statement in statements:
            if not script.accepts(statement):
                assemble_code(statement, file, self.names, self.opcodes)
        script.emit_to(file, Place(str(path), 1))
        return file.finish(Place(str(path), 1))


def read(path):
    return parse(path.read_text("utf-8"), path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("source", "content", "output"):
        parser.add_argument(f"--{name}", type=pathlib.Path, required=True)
    options = parser.parse_args()

    assembler = Assembler(options.source, read_cast(options.content / "cast.txt"))
    for path in sorted(options.content.glob("scripts/*.library")):
        assembler.add_library(read(path))
    common = options.content / "scripts/common.script"
    write_if_changed(options.output / "mstr_000.bin", assembler.assemble_common(read(common)))

    # "02B-second-base.script" is stage B of script 2, whose file has the number 3.
    for path in sorted(set(options.content.rglob("*.script")) - {common}):
        name = re.match(r"(\d\d)([BCD]?)-", path.name)
        if not name:
            Place(str(path), 1).fail("a map's script is named like 03-town.script")
        data = assembler.assemble_map(read(path), path)
        write_if_changed(options.output / f"mstr_{int(name[1]) + 1:03}{name[2]}.bin", data)


if __name__ == "__main__":
    run_tool(main)
