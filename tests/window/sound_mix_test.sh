#!/bin/bash
# Plays the real game for a few seconds in a virtual X display with the sound device writing its mix to a wave
# file, and checks that the mix holds sound and does not clip (peaks under -1 dBFS).
# Usage: sound_mix_test.sh GAME OUTPUT_DIR. Exits 77 (skipped) when Xvfb or sox is not installed.
set -u
game=$1
out=$2
for tool in Xvfb sox; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
display=""
for n in $(seq 161 230); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
export DISPLAY=":$display"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$out"
rm -rf "$out/data" "$out/mix.wav"
cat > "$out/alsoft.conf" <<CONF
[general]
drivers = wave
[wave]
file = $out/mix.wav
CONF
Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
# The splash and the menu's music: a few seconds are enough.
ALSOFT_CONF="$out/alsoft.conf" timeout -s INT 7 "$game" --data-dir "$out/data" > "$out/game.log" 2>&1
[ -s "$out/mix.wav" ] || { echo "FAILED: no mix was written"; cat "$out/game.log"; exit 1; }
stats=$(sox "$out/mix.wav" -n stat 2>&1)
peak=$(echo "$stats" | awk '/^Maximum amplitude/ {print $3}')
rms=$(echo "$stats" | awk '/^RMS +amplitude/ {print $3}')
echo "peak $peak, rms $rms"
awk -v p="$peak" -v r="$rms" 'BEGIN { exit !(r > 0.01 && p < 0.891) }' || { echo "FAILED: silent or clipping"; exit 1; }
echo "passed"
