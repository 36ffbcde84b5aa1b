# Sourced by the real-window tests: the checks and folder every one of them begins with, and Xvfb started on a free
# display number with DISPLAY exported.

# Exits 77 (the test is skipped) when a named tool is not installed.
need_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
  done
}

# Makes the output folder `out` and empties the named folders below it. Leaks are not looked for in the game: the
# system's graphics libraries keep memory until the process ends, and a game killed on purpose leaks by design.
prepare_output() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  mkdir -p "$out"
  local folder
  for folder; do rm -rf "${out:?}/$folder"; done
}

# Usage: start_virtual_display FIRST LAST SCREEN, e.g. start_virtual_display 161 230 1280x720x24. It sets XVFB_PID and
# returns non-zero, saying why, when no number is free or the server does not come up. Another checkout's tests may
# pick the same number at the same moment: a number is ours only once the server's lock names our server, and when
# the other one took it, the next number is tried.
start_virtual_display() {
  local n
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "$3" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    # A loaded machine can take seconds to start the server.
    for _ in $(seq 300); do
      kill -0 "$XVFB_PID" 2>/dev/null || break
      if [ -e "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' ' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null && { echo "Xvfb did not start on :$n"; return 1; }
  done
  echo "no free X display number"
  return 1
}

# Starts openbox on the display and waits until it manages windows, setting WM_PID. A window mapped while the window
# manager is still taking over can be left unmapped for good, and SDL waits for its map forever. On a busy machine
# openbox can take seconds, or give up when the new server does not answer yet: it is started again then. Says why
# and returns non-zero after 30 seconds.
start_window_manager() {
  local log="${out:-/tmp}/openbox.log"
  WM_PID=""
  for _ in $(seq 300); do
    if [ -z "$WM_PID" ] || ! kill -0 "$WM_PID" 2>/dev/null; then
      openbox >"$log" 2>&1 &
      WM_PID=$!
    fi
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the window manager did not start on $DISPLAY:"
  cat "$log"
  return 1
}
