# Shared helpers for the real-window tests: a private Xvfb display with openbox, waiting for
# windows by name, pixel reads from screenshots, and clean-up. Source it from a test script.
set -euo pipefail

E2E_SCREEN_W=${E2E_SCREEN_W:-1280}
E2E_SCREEN_H=${E2E_SCREEN_H:-1024}
E2E_TMP=$(mktemp -d /tmp/settings-e2e.XXXXXX)
E2E_PIDS=()

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# Starts Xvfb on a free display number and openbox on it; exports DISPLAY.
e2e_start_display() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
    Xvfb ":$n" -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.05
    done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on :$n"
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    # openbox is up once it owns the window-manager selection.
    for i in $(seq 1 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      sleep 0.05
    done
    fail "openbox did not start"
  done
  fail "no free display number"
}

# Starts a program in the background; its pid is in E2E_APP_PID, its output in $E2E_TMP/app.log.
e2e_start_app() {
  "$@" >"$E2E_TMP/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_PIDS+=($E2E_APP_PID)
}

# Waits (up to 10 s) until a condition command succeeds.
wait_for() {
  local i
  for i in $(seq 1 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# Prints the id of the visible window whose name is exactly $1 (waits up to 10 s).
wait_window() {
  local id i
  for i in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "window \"$1\" did not appear"
}

# Waits for the app to exit; prints its exit code (fails after 10 s).
wait_exit() {
  local i
  for i in $(seq 1 200); do
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
      local rc=0
      wait "$E2E_APP_PID" || rc=$?
      echo "$rc"
      return 0
    fi
    sleep 0.05
  done
  fail "the program did not end"
}

# Absolute geometry of a window's inside: prints "x y width height".
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Saves a screenshot of the whole screen to $1.
screenshot() { /usr/bin/import -window root "$1"; }

# Prints the colour of pixel ($2, $3) of image $1 as "r g b" (0..255).
pixel() {
  /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR==2{gsub(/[()]/,"",$2); split($2,c,","); print c[1], c[2], c[3]}'
}

# True when two "r g b" colours differ by at most $3 in each channel.
colour_near() {
  local a=($1) b=($2) tol=$3 i d
  for i in 0 1 2; do
    d=$(( ${a[$i]} - ${b[$i]} )); d=${d#-}
    [ "$d" -le "$tol" ] || return 1
  done
}
