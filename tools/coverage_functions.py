#!/usr/bin/env python3
"""Lists every function under src/ with the calls and the lines that a coverage run reached.

usage: coverage_functions.py BUILD_FOLDER JSON_OUT > TEXT_OUT

Reads the counters that the run left in BUILD_FOLDER through gcov. A function is one place in the
source: its inline copies and template instances add up, and a lambda's lines count as lines of the
function that holds it. Each text line reads

    src/FILE:LINE  NAME  CALLS calls  REACHED/LINES lines  [not: LINES]  [branches not taken: LINES]

A line is listed under "branches not taken" when it was reached but one of its branches, other
than an exception's, never was.
"""
import collections
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


def read_counters(gcda):
    # Each unit is read in a folder of its own: gcov would otherwise write beside the sources.
    done = subprocess.run(
        ["gcov", "--branch-probabilities", "--json-format", "--stdout", str(gcda)],
        capture_output=True,
        text=True,
        cwd=gcda.parent,
        check=True,
    )
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def source_path(unit, name):
    path = pathlib.Path(os.path.normpath(pathlib.Path(unit["current_working_directory"]) / name))
    try:
        relative = path.relative_to(ROOT)
    except ValueError:
        return None
    return str(relative) if relative.parts[0] == "src" else None


def compact(lines):
    ranges, start = [], None
    for index, line in enumerate(lines):
        if start is None:
            start = line
        if index + 1 == len(lines) or lines[index + 1] != line + 1:
            ranges.append(str(start) if start == line else f"{start}-{line}")
            start = None
    return ", ".join(ranges)


def main():
    folder, json_out = pathlib.Path(sys.argv[1]), sys.argv[2]
    units = sorted(folder.resolve().rglob("*.gcda"))
    line_counts = collections.defaultdict(lambda: collections.defaultdict(int))
    untaken = collections.defaultdict(dict)  # file -> line -> whether some branch was not taken
    functions = {}
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for results in pool.map(read_counters, units):
            for unit in results:
                for entry in unit["files"]:
                    path = source_path(unit, entry["file"])
                    if path is None:
                        continue
                    for line in entry["lines"]:
                        number = line["line_number"]
                        line_counts[path][number] += line["count"]
                        branches = [b for b in line.get("branches", []) if not b.get("throw")]
                        if branches:
                            missed = any(b["count"] == 0 for b in branches)
                            untaken[path][number] = untaken[path].get(number, True) and missed
                    for function in entry["functions"]:
                        key = (path, function["start_line"], function["start_column"])
                        record = functions.setdefault(
                            key,
                            {
                                "file": path,
                                "line": function["start_line"],
                                "end": function["end_line"],
                                "name": function["demangled_name"],
                                "calls": 0,
                            },
                        )
                        record["calls"] += function["execution_count"]

    rows = []
    for record in sorted(functions.values(), key=lambda r: (r["file"], r["line"])):
        if "{lambda(" in record["name"]:
            continue
        counts = line_counts[record["file"]]
        lines = [n for n in range(record["line"], record["end"] + 1) if n in counts]
        missed = [n for n in lines if counts[n] == 0]
        branches = [
            n
            for n in lines
            if untaken[record["file"]].get(n) and counts[n] > 0
        ]
        record.update(lines=len(lines), reached=len(lines) - len(missed), missed=missed,
                      branches=branches)
        rows.append(record)
        text = (
            f"{record['file']}:{record['line']}  {record['name']}  {record['calls']} calls  "
            f"{record['reached']}/{record['lines']} lines"
        )
        if missed:
            text += f"  not: {compact(missed)}"
        if branches:
            text += f"  branches not taken: {compact(branches)}"
        print(text)
    with open(json_out, "w", encoding="utf-8") as out:
        json.dump(rows, out, indent=1)


if __name__ == "__main__":
    main()
