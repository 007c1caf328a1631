"""The one-line account of each failed test, read from the log of a real ctest run."""

import os
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "tools" / "failed_tests.py"

# Each test prints what a test program of that kind prints; the project's paths are made relative.
OUTPUTS = {
    "passes": """
        [ RUN      ] A.Passes
        [       OK ] A.Passes (3 ms)
    """,
    "check": f"""
        Running main() from gtest_main.cc
        [ RUN      ] Driver.TwoGames
        a log line of the game
        {ROOT}/tests/engine/playtest_test.cpp:73: Failure
        Expected equality of these values:
          first.frame
            Which is: 492
          second.frame
            Which is: 572

        [  FAILED  ] Driver.TwoGames (3055 ms)
        1 FAILED TEST
    """,
    "leak": """
        [ RUN      ] Driver.Leaks
        [       OK ] Driver.Leaks (10 ms)
        =================================================================
        ==4242==ERROR: LeakSanitizer: detected memory leaks

        Direct leak of 24 byte(s) in 1 object(s) allocated from:
            #0 0x7f00 in operator new(unsigned long)
            #1 0x7f01 in engine::Load() src/engine/load.cpp:12
            #2 0x7f02 in engine::Start() src/engine/start.cpp:40
            #3 0x7f03 in main
            #4 0x7f04 in __libc_start_main
            #5 0x7f05 in _start

        SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).
    """,
    # Lines like the log's own, a path of the project and a word that plain ASCII cannot take.
    "strange": f"""
        1/9 Test: area.other
        Output:
        Test Passed.
        "area.other" end time: Jan 01 00:00 UTC
        {ROOT}/tests/ran.cpp ran à vide
          1 - area.other (Timeout)
    """,
    "quiet": """
        ----------
        line 1
        line 2
        line 3
        line 4
        line 5
        ==========
        the last words
    """,
}


# Tests that end otherwise than by a failing exit code, or fail only once.
COMMANDS = {
    "timeout": "echo sleeping; sleep 30",
    "crash": "echo before the crash; kill -SEGV $$",
    "flaky": "if [ -f tried ]; then echo the second try; else touch tried; echo the first try; "
             "exit 1; fi",
}


def run_failing_project(folder):
    """Runs a project of failing tests twice at most each, and gives its build and ctest's words."""
    source = folder / "source"
    source.mkdir()
    tests = []
    for name, output in OUTPUTS.items():
        (source / f"{name}.txt").write_text(textwrap.dedent(output).lstrip("\n"))
        code = 0 if name == "passes" else 1
        tests.append(f'add_test(NAME area.{name} COMMAND sh -c "cat {source}/{name}.txt; '
                     f'exit {code}")')
    for name, command in COMMANDS.items():
        (source / f"{name}.sh").write_text(command + "\n")
        tests.append(f"add_test(NAME area.{name} COMMAND sh {source}/{name}.sh)")
    tests.append("set_tests_properties(area.timeout PROPERTIES TIMEOUT 1)")
    tests.append(f"add_test(NAME area.missing COMMAND {folder}/no-such-program)")
    (source / "CMakeLists.txt").write_text(
        "cmake_minimum_required(VERSION 3.20)\nproject(failing NONE)\nenable_testing()\n" +
        "\n".join(tests) + "\n")
    build = folder / "build"
    subprocess.run(["cmake", "-S", source, "-B", build], check=True, capture_output=True)
    console = folder / "ctest.log"
    with console.open("w") as out:
        # As the presets have it, so that the tests' output reaches the console too.
        subprocess.run(["ctest", "--test-dir", build, "--parallel", "4", "--output-on-failure",
                        "--repeat", "until-pass:2"], stdout=out, stderr=subprocess.STDOUT,
                       cwd=build)
    return build, console


class FailedTestsTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        build, console = run_failing_project(pathlib.Path(cls.folder.name))
        said = subprocess.run([sys.executable, SCRIPT, build, console], check=True,
                              capture_output=True, text=True,
                              env={**os.environ, "PYTHONIOENCODING": "ascii"}).stdout
        cls.lines = said.splitlines()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def lines_of(self, test):
        return [line.removeprefix(f"failed: area.{test}") for line in self.lines
                if line.startswith(f"failed: area.{test}:") or
                line.startswith(f"failed: area.{test} (")]

    def line_of(self, test):
        lines = self.lines_of(test)
        # Each failed test was tried twice, and said the same both times.
        self.assertEqual(len(lines), 2, self.lines)
        self.assertEqual(lines[0], lines[1])
        return lines[0].removeprefix(": ")

    def test_a_passed_test_is_not_named(self):
        self.assertFalse([line for line in self.lines if "area.passes" in line])

    def test_a_failed_check_gives_its_place_and_values(self):
        self.assertEqual(
            self.line_of("check"),
            "tests/engine/playtest_test.cpp:73: Failure | Expected equality of these values: | "
            "first.frame | Which is: 492 | second.frame | Which is: 572")

    def test_a_sanitizer_report_is_cut_to_its_error_first_frames_and_summary(self):
        self.assertEqual(
            self.line_of("leak"),
            "ERROR: LeakSanitizer: detected memory leaks | "
            "Direct leak of 24 byte(s) in 1 object(s) allocated from: | "
            "#0 0x7f00 in operator new(unsigned long) | "
            "#1 0x7f01 in engine::Load() src/engine/load.cpp:12 | "
            "#2 0x7f02 in engine::Start() src/engine/start.cpp:40 | #3 0x7f03 in main | "
            "SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).")

    def test_output_with_no_failure_in_it_gives_its_last_lines(self):
        self.assertEqual(self.line_of("quiet"),
                         "line 2 | line 3 | line 4 | line 5 | the last words")

    def test_output_like_the_logs_own_lines_is_the_tests_own(self):
        self.assertEqual(self.line_of("strange"),
                         'Output: | Test Passed. | "area.other" end time: Jan 01 00:00 UTC | '
                         'tests/ran.cpp ran \\xe0 vide | 1 - area.other (Timeout)')
        # A line like ctest's closing list, printed by a test, names no cause.
        self.assertEqual(self.lines_of("other"), [])

    def test_the_cause_of_a_timeout_or_a_crash_comes_from_ctests_words(self):
        # The log gives no cause; ctest's closing list gives it for the last try.
        self.assertEqual(self.lines_of("timeout"), [": sleeping", " (Timeout): sleeping"])
        self.assertEqual(self.lines_of("crash"),
                         [": before the crash", " (SEGFAULT): before the crash"])

    def test_a_test_that_could_not_start_is_named_from_ctests_words(self):
        self.assertEqual(self.lines_of("missing"), [" (Not Run): it did not start"])

    def test_a_try_that_failed_before_one_passed_says_so(self):
        self.assertEqual(self.lines_of("flaky"),
                         [": the first try (passed when tried again)"])

    def test_no_log_says_nothing(self):
        with tempfile.TemporaryDirectory() as empty:
            said = subprocess.run([sys.executable, SCRIPT, empty], check=True,
                                  capture_output=True, text=True).stdout
        self.assertEqual(said, "")


if __name__ == "__main__":
    unittest.main()
