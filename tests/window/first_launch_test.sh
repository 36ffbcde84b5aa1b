#!/bin/bash
# A stranger's first evening, in a real window under a virtual X display and by xdotool alone: the first launch, the
# intro skipped, the building site started, the keys picked up, the game killed without warning. playtest then starts
# the game again on the same save folder, taps Continue and finds the keys in the briefcase.
# Usage: first_launch_test.sh GAME PLAYTEST OUTPUT_DIR [PACE]. PACE stretches every wait (a sanitized build is slower).
# Exits 77 (skipped) when the X tools are not installed.
set -u
game=$1
playtest=$2
out=$3
pace=${4:-1}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$out"
rm -rf "$out/data"

source "$(dirname "$0")/virtual_display.sh"
start_virtual_display 231 300 1280x720x24 || exit 1
game_pid=""
trap 'kill $XVFB_PID 2>/dev/null; [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null' EXIT

pause() { sleep "$(awk -v s="$1" -v p="$pace" 'BEGIN { print s * p }')"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

"$game" --data-dir "$out/data" > "$out/first-launch.log" 2>&1 &
game_pid=$!
window=$(xdotool search --sync --name '^Loose Ends' | head -1)
[ -n "$window" ] || { echo "FAILED: no game window"; cat "$out/first-launch.log"; exit 1; }
# Points of a 1280 x 720 window: the menu's New game, the briefing's Play, the tutorial's first page and the keys
# that lie on the body.
pause 6
click 259 311
pause 3
xdotool key --window "$window" Escape
pause 0.5
xdotool key --window "$window" Escape
pause 5
click 1011 577
pause 6
click 640 360
pause 2
click 472 408
pause 3
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""

printf 'relaunch\nexpect scene ConstructionSite\nexpect item Keys\n' > "$out/after-the-kill.play"
"$playtest" --store "$out/data" --shots "$out/shots" "$out/after-the-kill.play" || {
  echo "FAILED: Continue after the kill did not find the keys in the briefcase"
  cat "$out/first-launch.log"
  exit 1
}
echo "passed"
