#!/bin/bash
# Opens the probe's window in a virtual X display with a window manager, clicks the square at two window sizes,
# toggles full screen with Alt+Enter, saves screenshots, closes the window and expects exit 0.
# Usage: window_test.sh PROBE OUTPUT_DIR. Exits 77 (skipped) when the X tools are not installed.
set -u
probe=$1
out=$2
source "$(dirname "$0")/virtual_display.sh"
need_tools Xvfb openbox xdotool wmctrl
# The system's graphics libraries keep memory until the process ends; the unit tests check the platform's own leaks.
prepare_output
log="$out/window-probe.log"
: > "$log"

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAILED: $*"; echo "--- probe output:"; cat "$log"; exit 1; }

start_virtual_display 90 160 1600x900x24 || fail "no virtual display"
pids+=("$XVFB_PID")
start_window_manager || fail "no window manager"
pids+=("$WM_PID")

# Waits until the log has a line matching $1 past line $2, for at most 30 seconds (a busy machine is slow); prints
# that line.
await() {
  for _ in $(seq 300); do
    line=$(tail -n +"$(( $2 + 1 ))" "$log" | grep -m1 -E "$1") && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}
lines() { wc -l < "$log"; }

"$probe" --size 800x450 --shots "$out" >"$log" 2>&1 &
probe_pid=$!
await '^ready' 0 >/dev/null || fail "the window did not open"
window=$(xdotool search --sync --name '^Window probe$' | head -1)
[ -n "$window" ] || fail "no window named 'Window probe'"

# Where the canvas point (cx, cy) lies in a window of w x h pixels: the canvas is 1200 tall, 2133 to 2200 wide,
# centred, y up.
pixel() {
  awk -v w="$1" -v h="$2" -v cx="$3" -v cy="$4" 'BEGIN {
    width = 1200 * w / h; if (width < 2133) width = 2133; if (width > 2200) width = 2200;
    s = w / width; if (h / 1200 < s) s = h / 1200;
    left = (w - width * s) / 2; top = (h - 1200 * s) / 2;
    printf "%d %d\n", left + (cx + width / 2) * s, top + (600 - cy) * s }'
}

# Clicks the canvas point (cx, cy) and checks that the probe saw a hit there.
click_at() {
  local w=$1 h=$2 cx=$3 cy=$4
  read -r px py < <(pixel "$w" "$h" "$cx" "$cy")
  local before
  before=$(lines)
  xdotool mousemove --window "$window" "$px" "$py" click 1
  local press
  press=$(await '^press' "$before") || fail "no press arrived at ${w}x$h"
  read -r _ x y verdict <<<"$press"
  awk -v x="$x" -v y="$y" -v cx="$cx" -v cy="$cy" -v w="$w" -v h="$h" \
    'BEGIN { tolerance = 2 * 2200 / w + 1; exit !(x - cx < tolerance && cx - x < tolerance && y - cy < tolerance && cy - y < tolerance) }' ||
    fail "clicked canvas ($cx, $cy) at ${w}x$h, the press arrived at ($x, $y)"
  [ "$verdict" = hit ] || fail "the press at ${w}x$h missed the square"
  echo "ok: ${w}x$h pixel ($px, $py) -> canvas ($x, $y), $verdict"
}

shot() {
  local before
  before=$(lines)
  xdotool key --window "$window" s
  await '^shot saved' "$before" || fail "no screenshot at $1"
}

click_at 800 450 400 200
shot 800x450

before=$(lines)
wmctrl -i -r "$window" -e 0,50,50,900,900
await '^size 900 900' "$before" >/dev/null || fail "the window did not become 900x900"
click_at 900 900 400 200
click_at 900 900 320 120
shot 900x900

before=$(lines)
xdotool key --window "$window" alt+Return
await '^size 1600 900' "$before" >/dev/null || fail "Alt+Enter did not fill the 1600x900 screen"
click_at 1600 900 400 200
shot 1600x900

before=$(lines)
wmctrl -i -c "$window"
for _ in $(seq 50); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$probe_pid" 2>/dev/null && fail "closing the window did not end the program"
wait "$probe_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status after its window closed"
grep -q '^quit' "$log" || fail "no quit notice"
echo "ok: closing the window ended the program with exit 0"
