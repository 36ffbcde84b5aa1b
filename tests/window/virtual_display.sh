# Sourced by the real-window tests: starts Xvfb on a free display number and exports DISPLAY.
# Usage: start_virtual_display FIRST LAST SCREEN, e.g. start_virtual_display 161 230 1280x720x24. It sets XVFB_PID and
# returns non-zero, saying why, when no number is free or the server does not come up.
start_virtual_display() {
  local display="" n
  for n in $(seq "$1" "$2"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { echo "no free X display number"; return 1; }
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
  Xvfb "$DISPLAY" -screen 0 "$3" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY"
  return 1
}
