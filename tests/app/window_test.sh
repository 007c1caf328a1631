#!/usr/bin/env bash
# Starts the real game in a virtual display on a fresh data folder for 600 steps: the window
# opens, the game steps 60 times a second, and the first start writes the one-byte language file.
# Then it ends the game with SIGTERM, and starts it with no display at all.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

output=$(LANG=C.UTF-8 LC_ALL= LC_MESSAGES= xvfb-run -a -s "-screen 0 1280x800x24" \
  "$game" --data-dir "$folder/data" --frames 600)
echo "$output"

rate=$(sed -n 's/^600 steps in .* a second, \([0-9.]*\) over the second half$/\1/p' <<<"$output")
if [[ -z $rate ]]; then
  echo "expected a line saying how fast 600 steps ran" >&2
  exit 1
fi
# The first start loads and writes much, so the rate is taken once it has settled. The bounds
# leave room for a loaded machine, which may lose a step now and then, while a rate tied to the
# display's refresh or not held at all falls outside them.
if ! awk -v rate="$rate" 'BEGIN { exit !(rate >= 56 && rate <= 61) }'; then
  echo "expected 60 steps a second, got $rate" >&2
  exit 1
fi

language=$folder/data/language
if [[ ! -f $language ]] || [[ $(stat -c %s "$language") != 1 ]]; then
  echo "expected the one-byte file $language" >&2
  exit 1
fi
byte=$(od -An -tu1 "$language" | tr -d ' ')
if [[ $byte != 1 ]]; then
  echo "expected language 1 (not Japanese) in $language, got $byte" >&2
  exit 1
fi
echo "language file: one byte, $byte"

# Told to end, it closes cleanly.
ended=$(xvfb-run -a -s "-screen 0 1280x800x24" bash -c \
  '"$0" --data-dir "$1" 2>/dev/null & pid=$!; sleep 3; kill -TERM $pid; wait $pid; echo $?' \
  "$game" "$folder/data")
if [[ $ended != 0 ]]; then
  echo "expected a clean end on SIGTERM, got exit code $ended" >&2
  exit 1
fi
echo "ends cleanly on SIGTERM"

# With no display there is one clear line and a failure, and nothing is left running.
if errors=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$folder/data" --frames 5 2>&1); then
  echo "expected a failure without a display" >&2
  exit 1
fi
if [[ $(grep -c . <<<"$errors") != 1 ]] || [[ $errors != "cathedrion: cannot open the display"* ]]; then
  echo "expected one line about the display, got: $errors" >&2
  exit 1
fi
echo "without a display: $errors"
