"""The one-line account of each failed test, read from the log of a real ctest run."""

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


def run_failing_project(folder):
    """Runs a project whose tests print OUTPUTS, all but 'passes' failing, and gives its build."""
    source = folder / "source"
    source.mkdir()
    tests = []
    for name, output in OUTPUTS.items():
        (source / f"{name}.txt").write_text(textwrap.dedent(output).lstrip("\n"))
        code = 0 if name == "passes" else 1
        tests.append(f'add_test(NAME area.{name} COMMAND sh -c "cat {source}/{name}.txt; '
                     f'exit {code}")')
    (source / "CMakeLists.txt").write_text(
        "cmake_minimum_required(VERSION 3.20)\nproject(failing NONE)\nenable_testing()\n" +
        "\n".join(tests) + "\n")
    build = folder / "build"
    subprocess.run(["cmake", "-S", source, "-B", build], check=True, capture_output=True)
    subprocess.run(["ctest", "--test-dir", build, "--repeat", "until-pass:2"],
                   capture_output=True)
    return build


class FailedTestsTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        build = run_failing_project(pathlib.Path(cls.folder.name))
        said = subprocess.run([sys.executable, SCRIPT, build], check=True, capture_output=True,
                              text=True).stdout
        cls.lines = said.splitlines()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def line_of(self, test):
        lines = [line for line in self.lines if line.startswith(f"failed: area.{test}: ")]
        # Each failed test was tried twice.
        self.assertEqual(len(lines), 2, self.lines)
        return lines[0].removeprefix(f"failed: area.{test}: ")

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

    def test_no_log_says_nothing(self):
        with tempfile.TemporaryDirectory() as empty:
            said = subprocess.run([sys.executable, SCRIPT, empty], check=True,
                                  capture_output=True, text=True).stdout
        self.assertEqual(said, "")


if __name__ == "__main__":
    unittest.main()
