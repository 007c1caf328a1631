#!/usr/bin/env bash
# Finds the code that play never reaches: builds the game with gcc's coverage counters, plays what
# the shipped game plays (the play scripts, the story to its ending, the monkey and the benchmark,
# not the unit tests), and reports per file and per function the lines and calls reached under
# src/, in build/coverage/report/. It only reports: no share of lines passes or fails.
#
# usage: tools/coverage.sh [--no-build] [CTEST OPTION...]
#   --no-build     plays and reports with the coverage build as it is
#   CTEST OPTION   is handed to ctest, such as --tests-regex '^play\.battle$' to play less
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

build=true
if [[ ${1:-} == --no-build ]]; then
  build=false
  shift
fi
jobs=${COVERAGE_JOBS:-$(nproc)}
folder=build/coverage
report=$folder/report

if $build; then
  tools/install-packages.sh --coverage
  cmake --preset coverage --log-level=WARNING
  cmake --build --preset coverage --parallel "$jobs" --target cathedrion-playtest
fi

# Counters add up over runs; each report starts from nothing.
find "$folder" -name '*.gcda' -delete
rm -rf "$report"
mkdir -p "$report"

started=$SECONDS
status=0
ctest --preset coverage --label-regex '^play$' --parallel "$jobs" "$@" || status=$?
echo "Played in $((SECONDS - started)) s"

gcovr --root . --object-directory "$folder" --filter 'src/' -j "$jobs" \
  --exclude-unreachable-branches --exclude-throw-branches \
  --html-details "$report/index.html" --html-title "Cathedrion: what play reaches" \
  --txt "$report/files.txt" --json-summary "$report/summary.json" --json-summary-pretty \
  --json "$report/coverage.json" --print-summary
python3 tools/coverage_functions.py "$folder" "$report/functions.json" >"$report/functions.txt"
echo "Report: $report/index.html; per file files.txt, per function functions.txt and .json"

if ((status)); then
  echo "Some play failed (ctest exited with $status): what it did not reach is not counted" >&2
fi
exit "$status"
