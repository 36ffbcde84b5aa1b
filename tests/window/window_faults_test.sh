#!/bin/bash
# The real game's window pushed about in the menu, in a room and during a drag, under a window manager: made tiny,
# very wide, very tall, minimised and restored, toggled to full screen and back; and a second copy of the game
# started on the same save folder, which must refuse with its reason. The game must live through all of it and then
# take the click that picks up the keys where the room draws them; killed then, Continue finds them in the briefcase.
# Usage: window_faults_test.sh GAME PLAYTEST OUTPUT_DIR [PACE]. Exits 77 (skipped) when the X tools are not
# installed.
set -u
game=$1
playtest=$2
out=$3
pace=${4:-1}
source "$(dirname "$0")/virtual_display.sh"
need_tools Xvfb openbox xdotool wmctrl
prepare_output data
source "$(dirname "$0")/game_window.sh"
start_virtual_display 371 440 3840x2160x24 || exit 1
WM_PID=""
trap 'kill $XVFB_PID $WM_PID 2>/dev/null; [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null' EXIT
start_window_manager || exit 1

# What the window shows, for a look after a failure.
shot() { command -v import >/dev/null && timeout 10 import -window root "$out/$1.png" 2>/dev/null; }
# Until SECONDS (stretched by the pace) have passed, runs the command until it succeeds; fails when it never did.
within() {
  local end
  end=$(awk -v s="$1" -v p="$pace" -v now="$(date +%s)" 'BEGIN { printf "%d", now + s * p }')
  shift
  until "$@"; do
    [ "$(date +%s)" -le "$end" ] || return 1
    sleep 0.2
  done
}
# The pause card is up: the only light thing at that point of a room. The look reads that one pixel of the screen,
# and waits for it as long as a loaded machine takes: a look that did not come is no answer, never "no card".
card_up() {
  local red
  red=$(timeout 120 import -window root -crop 1x1+130+330 -format '%[fx:int(255*r)]' info: 2>/dev/null) ||
    fail "no look at the screen came in two minutes"
  [ "$red" -gt 180 ]
}
card_gone() { ! card_up; }
# Coming back to the window opens the pause card, as it should, and Escape closes it. On a loaded machine the card
# can come late, and it refuses Escape while it is still opening: the card is waited for up to SECONDS, and Escape is
# pressed again for as long as it stays.
resume() {
  command -v import >/dev/null || return 0
  within "$1" card_up || return 0
  for _ in $(seq 10); do
    press Escape
    within 5 card_gone && return 0
  done
  fail "the pause card would not close"
}
fail() { echo "FAILED: $*"; grep -v '^ALSA\|^AL lib' "$out/game.log" | tail -n 30; exit 1; }
still_alive() { alive || fail "the game died $1"; }
size() { xdotool windowsize "$window" "$1" "$2"; pause 0.7; still_alive "at $1 x $2"; shot "$phase-$1x$2"; }
# The window is W x H as the window manager has it.
sized() { [ "$(xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry:/ { print $2 }')" = "$1x$2" ]; }
unsized() { ! sized "$@"; }
# The sizes a player can drag a window to, the minimised window and full screen both ways.
push_about() {
  phase=$1
  size 40 30
  size 1 1
  size 3800 240
  size 260 2100
  xdotool windowminimize "$window"; pause 1; still_alive "minimised"
  wmctrl -i -a "$window"; pause 1; still_alive "restored"
  # A loaded game takes Alt+Enter late, and leaving full screen gives the window its size from before: each switch
  # is waited for, or the size set next would be undone.
  xdotool key --window "$window" alt+Return
  within 30 sized 3840 2160 || fail "Alt+Enter did not fill the screen"
  still_alive "in full screen"
  xdotool key --window "$window" alt+Return
  within 30 unsized 3840 2160 || fail "the second Alt+Enter did not leave full screen"
  still_alive "back from full screen"
  size 1280 720
  within 30 sized 1280 720 || fail "the window did not take 1280 x 720"
  shot "$1"
}

launch_game "$out/data" "$out/game.log" --size 1280x720 || fail "no game window"
xdotool windowmove "$window" 0 0
wait_for_scene Menu 60 || fail "the menu never came"
# A second copy on the same save folder says why it cannot play and leaves the first alone.
timeout 30 "$game" --data-dir "$out/data" >"$out/second.log" 2>&1
second=$?
[ "$second" = 1 ] && grep -q 'Another copy of Loose Ends' "$out/second.log" ||
  { cat "$out/second.log"; fail "the second copy on the same folder ended with $second"; }
still_alive "when a second copy was started"
push_about menu
new_game_to_the_site || fail "the way in stopped"
resume 0
shot room
push_about room
resume 30
xdotool mousemove --window "$window" 900 600 mousedown 1 mousemove --window "$window" 700 500
push_about drag
resume 30
xdotool mousemove --window "$window" 600 400 mouseup 1
pause 2
xdotool windowmove "$window" 0 0
pause 1
resume 0
shot before-the-keys
# The pick-up is saved within a second or so of the click; the game is killed once the save has changed.
saved() { cksum <"$out/data/preferences.json" 2>/dev/null; }
before=$(saved)
click 472 408
within 30 eval '[ "$(saved)" != "$before" ]'
shot after-the-keys
still_alive "after the keys were picked up"
grep -q -i 'runtime error\|AddressSanitizer\|terminate called' "$out/game.log" && fail "the game reported a fault"
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
continue_finds_the_keys "$out/data" || fail "after the window was pushed about, the click did not pick up the keys"
echo "passed"
