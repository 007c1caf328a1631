#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
  cd "$root"
  tools/install-packages.sh
  [[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING
  cmake --build --preset release --target cathedrion
)
exec "$root/build/release/bin/cathedrion" "$@"
