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
source "$(dirname "$0")/virtual_display.sh"
need_tools Xvfb xdotool
prepare_output data
source "$(dirname "$0")/game_window.sh"
start_virtual_display 231 300 1280x720x24 || exit 1
trap 'kill $XVFB_PID 2>/dev/null; [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null' EXIT
fail() { echo "FAILED: $*"; grep -v '^ALSA\|^AL lib' "$out/first-launch.log" | tail -n 30; exit 1; }

launch_game "$out/data" "$out/first-launch.log" || fail "no game window"
new_game_to_the_site || fail "the way in stopped"
click 472 408  # the keys that lie on the body
pause 3
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
continue_finds_the_keys "$out/data" || fail "Continue after the kill did not find the keys in the briefcase"
echo "passed"
