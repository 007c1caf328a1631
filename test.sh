#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and builds and runs every test: all of them
# optimised, then the unit tests and the short monkey runs again under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/install-packages.sh --tests

find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

check() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING -DCATHEDRION_WERROR=ON
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)" "$@"
}

check release
# The leak checker's tracer has crashed now and then at the exit of a test that drew (see
# cmake/Tests.cmake), so a test that fails here runs once more; a leak or a fault fails both times.
check asan --label-regex unit --repeat until-pass:2
ctest --preset asan --parallel "$(nproc)" --tests-regex '^monkey\.'
