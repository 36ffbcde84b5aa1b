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
display=""
for n in $(seq 231 300); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
export DISPLAY=":$display"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$out"
rm -rf "$out/data"

Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=""
trap 'kill $xvfb 2>/dev/null; [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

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
