#!/usr/bin/env python3
"""Says in one line for each failed try of a test what went wrong, from ctest's log of its last run.

usage: failed_tests.py BUILD_FOLDER [CONSOLE]

A long run is often read only at its end, where ctest names the failed tests and no more. Each line
reads

    failed: TEST [(CAUSE)]: WHAT | WHAT | ... [(passed when tried again)]

where the WHATs are the test's own words of failure (a check's file and line, the values it
compared) and a sanitizer's report cut to its error, its first frames and its summary; a test that
says neither gives its last lines. The project's own paths are made relative, and lines that only
say that a test started or ended are left out. CONSOLE is what ctest printed: it alone names the
CAUSE of a test's last try where that was not a failing exit code (a timeout, a crash), which the
log leaves out, and names a test that could not start. Prints nothing when no test failed.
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
    r"|Running main\(\) from |Note: Google Test filter = |\d+ FAILED TESTS?$"
    r"|YOU HAVE \d+ DISABLED)")
FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ ")
SANITIZER = re.compile(
    r"ERROR: |SUMMARY: |runtime error: |(Direct|Indirect) leak of |Tracer caught|terminate called")
# A line of ctest's closing list of failed tests: "  12 - area.name (Timeout)".
FAILED_TEST = re.compile(r"^\s*\d+ - (.+) \(([^()]+)\)$")


def runs(log):
    """Yields (test, passed, output lines) for each try that the log records."""
    test, passed, output, reading = None, False, [], False
    for line in log.splitlines():
        if reading:
            if line == "<end of output>":
                reading = False
            elif output or set(line) != {"-"}:
                output.append(line)
        elif match := re.match(r"^\d+/\d+ Test: (.+)$", line):
            test, passed, output = match.group(1), False, []
        elif line == "Output:" and test:
            reading = True
        elif test and line.strip() == "Test Passed.":
            passed = True
        elif test and re.match(r'^".+" end time: ', line):
            yield test, passed, output
            test = None


def tidy(text):
    return re.sub(r"^==\d+==", "", text).replace(f"{ROOT}/", "")


def is_kept(text):
    return text and not BANNER.match(text) and not set(text) <= {"-", "="}


def what_went_wrong(output):
    """The failures that a check reported and the sanitizers' reports; else the last lines."""
    kept, in_failure, frames = [], False, 0
    for line in output:
        text = line.strip()
        if not is_kept(text):
            in_failure = False
            continue
        if text.endswith(": Failure") or text == "Failure":
            in_failure = True
        elif SANITIZER.search(text):
            frames = FRAMES_KEPT
        elif FRAME.match(line):
            # The innermost frames of a report say where; the rest are the way there.
            if frames == 0:
                continue
            frames -= 1
        elif not in_failure:
            continue
        kept.append(tidy(text))
    if not kept:
        kept = [tidy(text) for text in map(str.strip, output) if is_kept(text)][-LAST_LINES:]
    return " | ".join(kept)


def causes(console):
    """Each failed test's cause as ctest's closing list gives it, where it is not a failed exit."""
    found, listing = {}, False
    for line in console.splitlines():
        if line.startswith("The following tests FAILED:"):
            listing = True
        elif listing and (match := FAILED_TEST.match(line)) and match.group(2) != "Failed":
            found[match.group(1)] = match.group(2)
    return found


def main():
    sys.stdout.reconfigure(errors="backslashreplace")
    log = pathlib.Path(sys.argv[1]) / "Testing" / "Temporary" / "LastTest.log"
    if not log.is_file():
        return
    console = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None
    cause_of = causes(console.read_text(encoding="utf-8", errors="replace")) \
        if console and console.is_file() else {}
    tries = list(runs(log.read_text(encoding="utf-8", errors="replace")))
    last_try = {test: index for index, (test, _, _) in enumerate(tries)}
    for index, (test, passed, output) in enumerate(tries):
        if passed:
            continue
        # ctest names the cause of a test's last try only.
        is_last = last_try[test] == index
        name = f"{test} ({cause_of[test]})" if is_last and test in cause_of else test
        later = " (passed when tried again)" if tries[last_try[test]][1] else ""
        line = f"failed: {name}: {what_went_wrong(output) or 'no output'}"
        if len(line) + len(later) > LONGEST_LINE:
            line = line[:LONGEST_LINE - len(later) - 3] + "..."
        print(line + later)
    # A test that could not start leaves no failed try in the log.
    for test, cause in cause_of.items():
        if test not in last_try or tries[last_try[test]][1]:
            print(f"failed: {test} ({cause}): it did not start")


if __name__ == "__main__":
    main()
