#!/usr/bin/env bash
# Plays the real game in a virtual display as a new player would, with the mouse alone: the data
# prompt of the first start, the title, a new game with its settings, the opening talk, and the
# first battle of the beginners' cave, won. Points are logical ones of the 1136 x 640 design area,
# scaled to the window's real size. The game's progress is read only from its data folder: the
# bundles that the download writes, and the auto-save that a run writes when it begins and again
# when a square is behind it. Pictures of the stages go to the working folder.
#
#   first_battle_test.sh GAME       runs the game in a virtual display of its own
set -euo pipefail
here=$(dirname "$(realpath "$0")")

if [[ ${1:-} != --inside ]]; then
  game=$1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/screen"
  status=0
  LANG=C.UTF-8 xvfb-run -a -s "-screen 0 1600x900x24 -fbdir $work/screen" \
    bash "$0" --inside "$game" "$work" || status=$?
  exit "$status"
fi

game=$2
work=$3
data=$work/data
log=$work/game.log
stage="starting the game"
fail() {
  echo "failed at $stage: $*" >&2
  shot "failure"
  echo "the game's last lines:" >&2
  tail -n 20 "$log" >&2 || true
  exit 1
}

shot() {
  [[ -f $work/screen/Xvfb_screen0 ]] || return 0
  python3 "$here/screen_shot.py" "$work/screen/Xvfb_screen0" "window_$1.png" \
    "${X:-0}" "${Y:-0}" "${WIDTH:-1600}" "${HEIGHT:-900}" || true
}

# A run's auto-save: 7,000 flags of one byte, then 9,000 variables of two, little-endian.
variable() {
  local save=$data/savedata5 number=$1
  if [[ ! -f $save ]] || (($(stat -c %s "$save") != 25000)); then
    echo -1
    return
  fi
  od -An -t d2 -j $((7000 + 2 * number)) -N 2 --endian=little "$save" | tr -d ' '
}

# Waits at most SECONDS for COMMAND to hold, doing ACTION between tries.
within() {
  local seconds=$1 action=$2
  shift 2
  local until=$((SECONDS + seconds))
  while ! "$@"; do
    ((SECONDS < until)) || return 1
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
    $action
  done
}

kRunStarted=409       # 1 once the opening has opened the beginners' cave
kLabyrinthColumn=4567 # the squares behind the player on this floor
kGoldGained=1384      # gold won in this game, the low half

"$game" --data-dir "$data" --size 1420x800 >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=
find_window() { window=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n 1) && [[ -n $window ]]; }
within 60 "sleep 1" find_window || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window: $WIDTH x $HEIGHT"

move() { xdotool mousemove --window "$window" $(($1 * WIDTH / 1136)) $(($2 * HEIGHT / 640)); }

# A press and a release a little apart, so that each falls in a frame of its own.
tap() {
  move "$1" "$2"
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep "${3:-0.4}"
}

drag() {
  local steps=8 step
  move "$1" "$2"
  xdotool mousedown 1
  sleep 0.1
  for ((step = 1; step <= steps; ++step)); do
    move $(($1 + ($3 - $1) * step / steps)) $(($2 + ($4 - $2) * step / steps))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 1
}

bundles_written() { [[ -f $data/data45_hs.bin ]]; }
run_started() { [[ $(variable $kRunStarted) == 1 ]]; }
# A lost battle ends the run, and only a won one pays gold.
square_behind() { (($(variable $kLabyrinthColumn) >= 1 && $(variable $kGoldGained) > 0)); }

stage="the data prompt"
sleep 5
shot "1_prompt"
# "本体にダウンロード" takes the bundles from the installation.
within 120 "tap 568 452 4" bundles_written || fail "the bundles were never written"
sleep 3
shot "2_downloaded"

# The title's screens go by in turn; the opening's talk below taps them again in case a slow
# machine had not shown one yet. Each of those points lies on nothing in the other screens.
stage="the title"
tap 568 516 5 # "ゲームを始める"
shot "3_title"
tap 568 320 4 # anywhere, to start
shot "4_title_menu"

stage="the new game's settings"
tap 700 455 4 # "ニューゲーム"
shot "5_settings"
tap 732 243 1 # the easier level, "ビギナー"
tap 568 484 2 # "決定"
tap 568 484 4 # "決定", to begin with these settings

stage="the opening (or a screen of the title before it)"
opening_pages() {
  for _ in {1..8}; do tap 568 560 0.6; done
  tap 568 516 0.6
  tap 700 455 0.6
  tap 568 484 0.6
}
within 420 opening_pages run_started || fail "the opening never led into the beginners' cave"
sleep 6
shot "6_labyrinth"

# Each try does what any screen on the way asks and is harmless on the others: it turns a talk's
# page, chooses the first square and the way to use cards, swipes the first card of the hand
# onto the field twice, takes the first card offered and goes on; on the battle's screen the
# last point ends the turn.
stage="the first battle"
battle_try() {
  tap 203 210 0.5   # the first square
  tap 568 560 0.5   # the next page of a talk
  tap 393 451 0.5   # "スワイプ"
  drag 195 540 568 300
  drag 195 540 568 300
  tap 172 215 0.5   # the first reward
  tap 1092 590 0.5  # "次へ"
}
tries=0
battle_try_with_shot() {
  battle_try
  ((++tries <= 8)) && shot "7_battle_$tries"
  return 0
}
within 420 battle_try_with_shot square_behind || fail "the first battle was never won"
sleep 2
shot "8_after_battle"
echo "won the first battle: the run's auto-save has $(variable $kLabyrinthColumn) square behind" \
  "and $(variable $kGoldGained) gold gained"

kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly on SIGTERM"
trap - EXIT
