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
check asan --label-regex unit
ctest --preset asan --parallel "$(nproc)" --tests-regex '^monkey\.'
