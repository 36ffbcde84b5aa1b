#!/bin/bash
# Plays the real game for a few seconds in a virtual X display with the sound device writing its mix to a wave
# file, and checks that the mix holds sound and does not clip (peaks under -1 dBFS). Then moves the options' music
# slider to its middle with the pointer and checks that the next launch's menu music is half as loud.
# Usage: sound_mix_test.sh GAME OUTPUT_DIR. Exits 77 (skipped) when Xvfb or sox is not installed.
set -u
game=$1
out=$2
source "$(dirname "$0")/virtual_display.sh"
need_tools Xvfb sox xdotool
prepare_output data
rm -f "$out"/*.wav
# Runs the game with its mix written to the named wave file: mix NAME SECONDS DATA_DIR.
mix() {
  printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$out/$1.wav" > "$out/$1.conf"
  ALSOFT_CONF="$out/$1.conf" timeout -s INT "$2" "$game" --data-dir "$3" > "$out/$1.log" 2>&1
}
# The RMS amplitude of a wave file from second 3 to second 6, once the menu's music has begun.
level() { sox "$1" -n trim 3 3 stat 2>&1 | awk '/^RMS +amplitude/ {print $3}'; }
start_virtual_display 161 230 1280x720x24 || exit 1
trap 'kill $XVFB_PID 2>/dev/null' EXIT
# The splash and the menu's music: a few seconds are enough.
mix mix 7 "$out/data"
[ -s "$out/mix.wav" ] || { echo "FAILED: no mix was written"; cat "$out/mix.log"; exit 1; }
stats=$(sox "$out/mix.wav" -n stat 2>&1)
peak=$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')
rms=$(echo "$stats" | awk '/^RMS +amplitude/ {print $3}')
echo "peak $peak, rms $rms"
awk -v p="$peak" -v r="$rms" 'BEGIN { exit !(r > 0.01 && p < 0.891) }' || { echo "FAILED: silent or clipping"; exit 1; }

# Options, the music slider's knob dragged from its right end to the middle of its track, Back. The menu takes
# longer to come up on a loaded machine, so a run whose clicks came too early is tried again with more time.
full=$(level "$out/mix.wav")
for settle in 7 12 20; do
  rm -rf "$out/half-data" && cp -r "$out/data" "$out/half-data"
  mix slider $((settle + 6)) "$out/half-data" &
  runner=$!
  window=$(xdotool search --sync --name '^Loose Ends' | head -1)
  sleep "$settle"
  xdotool mousemove --window "$window" 259 427 click 1
  sleep 2
  xdotool mousemove --window "$window" 848 216 mousedown 1 mousemove --window "$window" 780 216 \
    mousemove --window "$window" 714 216 mouseup 1
  sleep 1
  xdotool mousemove --window "$window" 773 588 click 1
  wait "$runner"
  mix half 7 "$out/half-data"
  half=$(level "$out/half.wav")
  echo "menu music at full $full, after the slider $half"
  awk -v f="$full" -v h="$half" 'BEGIN { exit !(h > 0.35 * f && h < 0.65 * f) }' && { echo "passed"; exit 0; }
done
echo "FAILED: the music did not follow its slider"
exit 1
