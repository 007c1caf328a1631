#!/usr/bin/env python3
"""Says in one line for each failed run of a test what went wrong, from ctest's log of its last run.

usage: failed_tests.py BUILD_FOLDER

A long run is often read only at its end, where ctest names the failed tests and no more. Each line
reads

    failed: TEST: WHAT | WHAT | ...

where the WHATs are the test's own words of failure (a check's file and line, the values it
compared), and a sanitizer's report cut to its error, its first frames and its summary, with the
project's own paths made relative. Lines that only say a test started or ended are left out.
Prints nothing when no test failed.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LONGEST_LINE = 900
FRAMES_KEPT = 4
LAST_LINES = 5

# What a test program prints whatever the outcome.
BANNER = re.compile(
    r"^(\[(==========|----------| RUN      |       OK |  PASSED  |  FAILED  |  SKIPPED )\]"
    r"|Running main\(\) from |Note: Google Test filter = |\d+ FAILED TESTS?$|YOU HAVE \d+ DISABLED)")
FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ ")
SANITIZER = re.compile(
    r"ERROR: |SUMMARY: |runtime error: |(Direct|Indirect) leak of |Tracer caught|terminate called")


def runs(log):
    """Yields (test, status, output lines) for each run that the log records."""
    test, status, output, reading = None, None, [], False
    for line in log.splitlines():
        if match := re.match(r"^\d+/\d+ Test: (.+)$", line):
            test, status, output, reading = match.group(1), None, [], False
        elif line == "Output:" and test:
            reading = True
        elif line == "<end of output>":
            reading = False
        elif reading and not (not output and set(line) == {"-"}):
            output.append(line)
        elif test and re.match(r"^Test (Passed|Failed)\.$|^\*\*\*", line.strip()):
            status = line.strip()
        elif test and re.match(r'^".+" end time: ', line):
            yield test, status, output
            test = None


def what_went_wrong(output):
    """The failures that a check reported and the sanitizers' reports; else the last lines."""
    kept, in_failure, frames = [], False, 0
    for line in output:
        text = line.strip()
        if not text or BANNER.match(text) or set(text) <= {"-", "="}:
            in_failure = False
            continue
        if text.endswith(": Failure") or text == "Failure":
            in_failure = True
        elif SANITIZER.search(text):
            frames = FRAMES_KEPT
        elif frame := FRAME.match(line):
            # The innermost frames of a report say where; the rest are the way there.
            if frames == 0:
                continue
            frames -= 1
        elif not in_failure:
            continue
        kept.append(re.sub(r"^==\d+==", "", text).replace(f"{ROOT}/", ""))
    if not kept:
        kept = [text for text in map(str.strip, output)
                if text and not BANNER.match(text) and not set(text) <= {"-", "="}]
        kept = kept[-LAST_LINES:]
    return " | ".join(kept)


def main():
    log = pathlib.Path(sys.argv[1]) / "Testing" / "Temporary" / "LastTest.log"
    if not log.is_file():
        return
    for test, status, output in runs(log.read_text(errors="replace")):
        if status == "Test Passed.":
            continue
        said = what_went_wrong(output) or status or "no output"
        line = f"failed: {test}: {said}"
        print(line if len(line) <= LONGEST_LINE else line[:LONGEST_LINE - 3] + "...")


if __name__ == "__main__":
    main()
