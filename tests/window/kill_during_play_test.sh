#!/bin/bash
# The real game, killed without warning at random moments of play: on its splash, its menu, the way into the
# building site, in the room while the player clicks, drags and presses keys about. All rounds play on one save
# folder. After each kill the folder must hold a whole save (nothing set aside as damaged) and playtest, started on
# a copy of it, must get through Continue; the next round then starts the game on it again.
# Usage: kill_during_play_test.sh GAME PLAYTEST OUTPUT_DIR ROUNDS [PACE [SEED]]. PACE stretches every wait.
# Exits 77 (skipped) when the X tools are not installed.
set -u
game=$1
playtest=$2
out=$3
rounds=$4
pace=${5:-1}
RANDOM=${6:-$$}
source "$(dirname "$0")/virtual_display.sh"
need_tools Xvfb xdotool python3
prepare_output data check
data=$out/data

source "$(dirname "$0")/game_window.sh"
start_virtual_display 301 370 1280x720x24 || exit 1
trap 'kill $XVFB_PID 2>/dev/null; [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null' EXIT

seconds() { awk -v s="$1" -v p="$pace" 'BEGIN { print s * p }'; }
# Sleeps, but wakes early when the game has died.
pause() {
  local until
  until=$(awk -v s="$(seconds "$1")" -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f", now + s }')
  while alive && awk -v u="$until" -v now="$(date +%s.%N)" 'BEGIN { exit !(now < u) }'; do sleep 0.05; done
}
# A careless player: taps, drags and keys anywhere until the game is gone.
mess_about() {
  while alive; do
    local x=$((RANDOM % 1280)) y=$((RANDOM % 720))
    case $((RANDOM % 6)) in
      0 | 1 | 2) xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null ;;
      3) xdotool mousemove --window "$window" "$x" "$y" mousedown 1 mousemove --window "$window" \
           $((RANDOM % 1280)) $((RANDOM % 720)) mouseup 1 2>/dev/null ;;
      4) xdotool key --window "$window" Escape 2>/dev/null ;;
      5) pause 0.3 ;;
    esac
    pause 0.1
  done
}
fail() {
  echo "FAILED in round $round: $*"
  tail -n 20 "$out/round.log"
  exit 1
}

kills_in_play=0
under_way=0
kill_after() { (sleep "$(awk -v r="$RANDOM" -v s="$1" -v p="$pace" 'BEGIN { printf "%.2f", (0.05 + r % 1000 / 1000 * s) * p }')"; kill -9 "$game_pid" 2>/dev/null) & killer=$!; }
refused=0
for round in $(seq "$rounds"); do
  game_log=$out/round.log
  for launch in 1 2 3; do
    "$game" --data-dir "$data" >"$game_log" 2>&1 &
    game_pid=$!
    # One kill in four comes while the game starts; the others at any moment of the eight seconds after the way in.
    killer=""
    [ $((RANDOM % 4)) = 0 ] && kill_after 6
    window=""
    for _ in $(seq 100); do
      alive || break
      window=$(xdotool search --name '^Loose Ends' 2>/dev/null | head -1)
      [ -n "$window" ] && break
      sleep 0.1
    done
    # On a loaded machine Xvfb now and then refuses a new client; SDL then finds no screen, and the game says so and
    # ends with status 1, as it should. A player would start it again, and so does the round.
    [ -z "$window" ] && ! alive && grep -q "No display to open" "$game_log" && [ "$launch" -lt 3 ] || break
    wait "$game_pid" 2>/dev/null
    [ -n "$killer" ] && kill "$killer" 2>/dev/null && wait "$killer" 2>/dev/null
    refused=$((refused + 1))
  done
  if [ -n "$window" ]; then
    if [ "$under_way" = 1 ]; then
      wait_for_scene Menu 30 && pause 1 && click 259 253 2>/dev/null  # Continue
    else
      # From now on the menu offers Continue.
      new_game_to_the_site >/dev/null 2>&1 && under_way=1
    fi
    if [ -z "$killer" ] && alive; then
      kills_in_play=$((kills_in_play + 1))
      kill_after 8
    fi
    mess_about
  fi
  [ -z "$killer" ] && kill -9 "$game_pid" 2>/dev/null  # it died before the way in: make sure
  wait "$game_pid" 2>/dev/null
  status=$?
  [ -n "$killer" ] && wait "$killer" 2>/dev/null
  # Killed (137), or quit from its menu by the careless player (0); any other end is a fault of the game.
  [ "$status" = 137 ] || [ "$status" = 0 ] || fail "the game ended by itself with status $status"
  game_pid=""
  grep -q -i 'runtime error\|AddressSanitizer\|terminate called' "$out/round.log" && fail "the game reported a fault"
  ls "$data" 2>/dev/null | grep -q damaged && fail "a save was set aside as damaged: $(ls "$data")"
  if [ -f "$data/preferences.json" ]; then
    python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$data/preferences.json" ||
      fail "the save is not whole"
  fi
  rm -rf "$out/check" && cp -r "$data" "$out/check"
  printf 'relaunch\n' >"$out/continue.play"
  "$playtest" --store "$out/check" "$out/continue.play" >"$out/continue.log" 2>&1 ||
    { cat "$out/continue.log"; fail "Continue after the kill did not work"; }
done
refusals=""
[ "$refused" -gt 0 ] && refusals=", the game started again $refused times when the display refused it"
echo "passed: $rounds kills, $kills_in_play of them in play$refusals"
