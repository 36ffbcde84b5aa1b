# Sourced by the real-window tests that drive the game itself: its launch, waits that follow the scenes the game's
# log names rather than the clock where they can, the taps of a stranger's way into the building site, and the check
# that Continue finds the keys. The caller sets `game`, `playtest`, `out` and `pace` (which stretches every fixed
# wait: a sanitized build or a busy machine is slower) before it sources this file.

game_pid=""
window=""

pause() { sleep "$(awk -v s="$1" -v p="$pace" 'BEGIN { print s * p }')"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press() { xdotool key --window "$window" "$1"; }
alive() { kill -0 "$game_pid" 2>/dev/null; }

# Starts the game on the save folder, its output in LOG, and waits for its window; extra arguments go to the game.
# Fails when no window comes up within 60 seconds.
launch_game() {
  local data=$1 log=$2
  shift 2
  game_log=$log
  "$game" --data-dir "$data" "$@" >"$log" 2>&1 &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Loose Ends' | tail -1)
  [ -n "$window" ]
}

# Waits until the game's log says it has shown SCENE at least once since it started.
wait_for_scene() {
  local end
  end=$(awk -v s="$2" -v p="$pace" -v now="$(date +%s)" 'BEGIN { printf "%d", now + s * p }')
  while [ "$(date +%s)" -le "$end" ]; do
    alive || return 1
    grep -q -E "Scene: $1\$" "$game_log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# From the menu of a first launch to the building site's first frame of play, by the points of a 1280 x 720 window:
# New game, the intro skipped (its first key shows the skip hint, the second skips), the briefing's Play, and the
# tutorial's first page tapped away. Says where it stopped when the game did not follow.
new_game_to_the_site() {
  wait_for_scene Menu 60 || { echo "the menu never came"; return 1; }
  pause 2
  click 259 311
  wait_for_scene V_Episode1 60 || { echo "New game did not start the intro"; return 1; }
  pause 1
  press Escape
  pause 0.5
  press Escape
  wait_for_scene MissionDetailNew 60 || { echo "the intro was not skipped to the briefing"; return 1; }
  pause 3
  click 1011 577
  wait_for_scene ConstructionSite 60 || { echo "the briefing's Play did not open the building site"; return 1; }
  pause 4
  click 640 360
  pause 2
}

# After the game was killed: playtest continues on the save folder and must find the keys in the briefcase.
continue_finds_the_keys() {
  printf 'relaunch\nexpect scene ConstructionSite\nexpect item Keys\n' >"$out/after-the-kill.play"
  "$playtest" --store "$1" --shots "$out/shots" "$out/after-the-kill.play"
}
