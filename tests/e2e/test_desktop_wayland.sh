#!/usr/bin/env bash
# On a Wayland session (a headless compositor with XWayland): with an X server at hand the
# program runs on it, where it places its own windows; without one it runs on Wayland and
# still ends cleanly when File > Exit is chosen.
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/desktop.sh"

mkdir -m 700 "$E2E_TMP/runtime"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# XWayland makes its socket there, as any X server does.
mkdir -p -m 1777 /tmp/.X11-unix
weston --backend=headless-backend.so --xwayland --socket=wayland-e2e --idle-time=0 \
  --width="$E2E_SCREEN_W" --height="$E2E_SCREEN_H" >"$E2E_TMP/weston.log" 2>&1 &
E2E_PIDS+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/wayland-e2e" || fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
export WAYLAND_DISPLAY=wayland-e2e XDG_SESSION_TYPE=wayland
xwayland_display() { grep -o 'listening on display :[0-9]*' "$E2E_TMP/weston.log" | head -n1 | cut -d' ' -f4; }
wait_for xwayland_display || fail "weston started no XWayland: $(cat "$E2E_TMP/weston.log")"
XWAYLAND_DISPLAY=$(xwayland_display)
e2e_start_session_bus
e2e_start_accessibility

maps_wayland_client() { grep -q libQt6WaylandClient "/proc/$E2E_APP_PID/maps"; }

# With DISPLAY set as well, the program's windows are X clients of the XWayland display.
DISPLAY=$XWAYLAND_DISPLAY e2e_start_app "$SETTINGS_EXE"
export DISPLAY=$XWAYLAND_DISPLAY
main=$(wait_window Setup)
wait_window "$HELP_TITLE" >/dev/null
! maps_wayland_client || fail "with DISPLAY set the program still loaded the Wayland client"
pass "with DISPLAY and WAYLAND_DISPLAY set the program's windows are X windows on XWayland"
e2e_stop_app
unset DISPLAY

# Without an X server it runs on Wayland.
e2e_start_app "$SETTINGS_EXE"
wait_for maps_wayland_client || fail "without DISPLAY the program did not load the Wayland client"
/usr/bin/python3 "$ATSPI_MENUS" choose Settings File Exit || fail "File > Exit could not be chosen"
rc=$(wait_exit)
[ "$rc" = 0 ] || fail "the program ended with exit code $rc after File > Exit"
pass "without DISPLAY the program runs on Wayland and ends with 0 after File > Exit"
