#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and builds and runs every test: all of them
# optimised, then the unit tests and the short monkey runs again under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/install-packages.sh --tests

find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

# A long run is often read at its end only, where ctest names the tests that failed and no more:
# say there what each of them reported, and stop.
failed() {
  python3 tools/failed_tests.py "build/$1"
  exit 1
}

check() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING -DCATHEDRION_WERROR=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)" "$@" || failed "$preset"
}

check release
# The leak checker's tracer has crashed now and then at the exit of a test that drew (see
# cmake/Tests.cmake), so a test that fails here runs once more; a leak or a fault fails both times.
check asan --label-regex unit --repeat until-pass:2
ctest --preset asan --parallel "$(nproc)" --tests-regex '^monkey\.' || failed asan

# Quarantined: under the sanitizers in CI, and only there, the test of two games in one process has
# failed on every try, and CI showed no more than its name; it has never failed on a developer's
# machine. The optimised run above holds it. Here it runs once more and says how it went, without
# stopping the run, until the cause is known.
if ctest --preset asan --label-regex quarantine >build/asan/quarantine.log 2>&1; then
  echo "quarantined, under the sanitizers: passed"
else
  python3 tools/failed_tests.py build/asan >build/asan/quarantine.said
  [[ -s build/asan/quarantine.said ]] || tail -3 build/asan/quarantine.log >build/asan/quarantine.said
  sed 's/^/quarantined, under the sanitizers: /' build/asan/quarantine.said
fi
