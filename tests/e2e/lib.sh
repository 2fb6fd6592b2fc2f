# Shared helpers for the real-window tests: a private Xvfb display with openbox, waiting for
# windows by name, pixel reads from screenshots, and clean-up. Source it from a test script.
set -euo pipefail

E2E_SCREEN_W=${E2E_SCREEN_W:-1280}
E2E_SCREEN_H=${E2E_SCREEN_H:-1024}
# Seconds that wait_for, wait_window and wait_exit wait before giving up.
E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_TMP=$(mktemp -d /tmp/settings-e2e.XXXXXX)
# The window manager's settings: the suite's own, not the caller's.
E2E_OPENBOX_RC=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/openbox-rc.xml
E2E_PIDS=()
E2E_APP_PID=
# Monitors that e2e_start_display divides the screen into before the window manager starts, as
# xrandr --setmonitor takes them ("name geometry output", a "*" before the primary's name);
# none: the screen is one monitor.
E2E_MONITORS=()

# Frame metrics of a sizeable main window in the platform layer: the form's outer size is
# the client size plus these, and the menu bar sits above the client area.
FORM_EXTRA_W=8
FORM_EXTRA_H=47
MENU_BAR_H=20

e2e_stop() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || return 0
  for i in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

e2e_cleanup() {
  local i
  if [ -n "$E2E_APP_PID" ] && app_running; then
    e2e_stop "$E2E_APP_PID"
  fi
  # The program's watcher, then openbox, then Xvfb.
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    e2e_stop "${E2E_PIDS[$i]}"
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Prints the program's output, if any, to help read a failure.
e2e_show_app_log() {
  [ -s "$E2E_TMP/app.log" ] || return 0
  echo "--- program output ---" >&2
  cat "$E2E_TMP/app.log" >&2
  echo "---" >&2
}

# A directory whose files a test wants to see when it fails (the sanitizers' reports, say);
# fail prints each of them after the program's output.
E2E_REPORT_DIR=

e2e_show_reports() {
  [ -n "$E2E_REPORT_DIR" ] || return 0
  local report
  for report in "$E2E_REPORT_DIR"/*; do
    [ -e "$report" ] || continue
    echo "--- $(basename "$report") ---" >&2
    cat "$report" >&2
    echo "---" >&2
  done
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$E2E_APP_PID" ] && [ -e "$E2E_TMP/app.rc" ]; then
    echo "(the program had ended, exit code $(cat "$E2E_TMP/app.rc"))" >&2
  fi
  e2e_show_app_log
  e2e_show_reports
  exit 1
}
pass() { echo "ok: $*"; }

# Runs "$@" every 50 ms until it succeeds; gives up after E2E_TIMEOUT seconds.
wait_for() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

e2e_wait_xvfb_display() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) n
  until n=$(head -n1 "$E2E_TMP/display" 2>/dev/null) && [ -n "$n" ]; do
    kill -0 "${E2E_PIDS[-1]}" 2>/dev/null || fail "Xvfb ended: $(cat "$E2E_TMP/xvfb.log")"
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start"
    sleep 0.05
  done
  echo "$n"
}

openbox_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox_settled() { openbox_running || ! kill -0 "${E2E_PIDS[-1]}" 2>/dev/null; }
# Openbox falls back to other settings, silently, when it cannot read the file it is given;
# the suite's file names the one desktop, which openbox then publishes on the root window.
openbox_desktop_names() { xprop -root _NET_DESKTOP_NAMES 2>/dev/null | awk -F' = ' 'NF==2{print $2}'; }
openbox_uses_suite_settings() { [ "$(openbox_desktop_names)" = '"settings-e2e"' ]; }

# Starts Xvfb on a free display number (Xvfb picks it), divided into E2E_MONITORS if any, and
# openbox with the suite's settings on it; exports DISPLAY.
# -noreset: the server must not reset when its last client (a probe) disconnects, or the next
# client to connect in that moment is refused.
e2e_start_display() {
  mkdir -m 700 "$E2E_TMP/runtime"
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp -noreset \
    3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  local number
  number=$(e2e_wait_xvfb_display)
  export DISPLAY=":$number"
  wait_for xdpyinfo || fail "display $DISPLAY does not answer"
  local monitor
  for monitor in "${E2E_MONITORS[@]}"; do
    xrandr --setmonitor $monitor >/dev/null || fail "xrandr could not set the monitor $monitor"
  done
  openbox --sm-disable --config-file "$E2E_OPENBOX_RC" >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for openbox_settled && openbox_running ||
    fail "openbox did not start on $DISPLAY: $(cat "$E2E_TMP/openbox.log")"
  wait_for openbox_uses_suite_settings ||
    fail "openbox did not take $E2E_OPENBOX_RC (desktops: $(openbox_desktop_names)): $(cat "$E2E_TMP/openbox.log")"
}

# Starts a D-Bus session bus of the test's own and exports its address, as a desktop session
# has one: the program then neither reaches the caller's bus nor has libdbus try to start one
# of its own ("autolaunch").
e2e_start_session_bus() {
  local socket=$E2E_TMP/session-bus
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$socket" \
    >"$E2E_TMP/bus.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for test -S "$socket" || fail "the session bus did not start: $(cat "$E2E_TMP/bus.log")"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$socket"
}

# Starts the accessibility bus on the test's session bus (e2e_start_session_bus first); the
# program then shows its controls to assistive technology.
e2e_start_accessibility() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
  E2E_PIDS+=($!)
  a11y_bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; }
  wait_for a11y_bus_up || fail "the accessibility bus did not start: $(cat "$E2E_TMP/atspi.log")"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts a program in the background; its pid is in E2E_APP_PID, its output in $E2E_TMP/app.log.
# A watcher keeps its exit code for wait_exit, which may then run in a subshell too.
e2e_start_app() {
  rm -f "$E2E_TMP/app.pid" "$E2E_TMP/app.rc"
  (
    "$@" >"$E2E_TMP/app.log" 2>&1 &
    echo $! >"$E2E_TMP/app.pid"
    rc=0
    wait $! || rc=$?
    echo "$rc" >"$E2E_TMP/app.rc.new"
    mv "$E2E_TMP/app.rc.new" "$E2E_TMP/app.rc"
  ) &
  local watcher=$!
  until [ -s "$E2E_TMP/app.pid" ]; do sleep 0.01; done
  E2E_APP_PID=$(cat "$E2E_TMP/app.pid")
  E2E_PIDS+=("$watcher")
}

app_running() { [ ! -e "$E2E_TMP/app.rc" ]; }

# Stops the program and waits until its watcher has written the exit code: a program started
# next must never read this one's.
e2e_stop_app() {
  e2e_stop "$E2E_APP_PID"
  wait_for test -e "$E2E_TMP/app.rc" || fail "the stopped program's exit code was not written"
}

visible_window_named() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
  [ -n "$id" ] && echo "$id"
}

# Prints the id of the visible window whose name is exactly $1.
wait_window() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until visible_window_named "$1"; do
    [ -z "$E2E_APP_PID" ] || app_running || fail "the program ended before window \"$1\" appeared"
    [ "$SECONDS" -lt "$deadline" ] || fail "window \"$1\" did not appear"
    sleep 0.05
  done
}

# Waits until the program's output has not grown for $1 seconds (default 0.5), for a start
# whose reports come in no known number (the window manager may move the focus around while
# several windows appear); gives up after E2E_TIMEOUT seconds.
wait_output_quiet() {
  local quiet=${1:-0.5} deadline=$((SECONDS + E2E_TIMEOUT)) before
  while true; do
    before=$(stat -c %s "$E2E_TMP/app.log")
    sleep "$quiet"
    [ "$before" != "$(stat -c %s "$E2E_TMP/app.log")" ] || return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
  done
}

# Waits for the program to exit; prints its exit code.
wait_exit() {
  wait_for test -e "$E2E_TMP/app.rc" || fail "the program did not end"
  cat "$E2E_TMP/app.rc"
}

# Absolute geometry of a window's inside: prints "x y width height".
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# The window manager's frame around a window: prints "left right top bottom".
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | awk -F' = ' 'NF==2{gsub(/,/, "", $2); print $2}'
}

# Outer geometry of a window with its frame: prints "x y width height".
frame_geometry() {
  local x y w h l r t b
  read -r x y w h < <(window_geometry "$1")
  read -r l r t b < <(frame_extents "$1")
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Screen position of the centre of a window's close box: the right-most button of openbox's
# title bar (see openbox-rc.xml), a square as high as the title bar's middle part, at its
# right end. Prints "x y".
close_box_centre() {
  local fx fy fw fh l r t b
  read -r fx fy fw fh < <(frame_geometry "$1")
  read -r l r t b < <(frame_extents "$1")
  echo "$((fx + fw - 1 - t / 2)) $((fy + t / 2))"
}

# The desktop's work area: prints "x y width height".
work_area() {
  xprop -root _NET_WORKAREA | awk -F' = ' '{split($2, v, ", "); print v[1], v[2], v[3], v[4]}'
}

# True when the window's _NET_WM_STATE holds every state named after it (without the prefix).
window_has_state() {
  local states s
  states=$(xprop -id "$1" _NET_WM_STATE)
  shift
  for s in "$@"; do
    [[ $states == *"_NET_WM_STATE_$s"* ]] || return 1
  done
}

active_window() { xdotool getactivewindow 2>/dev/null; }
is_active_window() { [ "$(active_window)" = "$1" ]; }

# Makes a window the active one, as a click on it would, and waits until it is.
focus_window() {
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_for is_active_window "$1" || fail "window $1 did not become active"
}

# Ids of the visible windows of a WM_CLASS (exact), one a line.
visible_windows_of_class() {
  xdotool search --onlyvisible --class "^$1\$" 2>/dev/null || true
}

# True when a window is override-redirect (a popup that the window manager does not frame).
is_override_redirect() { xwininfo -id "$1" | grep -q 'Override Redirect State: yes'; }

# Prints the id of the one visible popup window (override-redirect) of a WM_CLASS, if any.
visible_popup_of_class() {
  local id
  for id in $(visible_windows_of_class "$1"); do
    is_override_redirect "$id" && { echo "$id"; return 0; }
  done
  return 1
}

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Where picture $2 shows in screenshot $1, each channel within $3: prints the screen position
# "x y" of the picture's top-left pixel. Only the part "left top width height" ($4, in the
# picture's pixels, default all of it) is compared. Fails (status 1) unless it shows exactly
# once.
picture_on_screen() {
  /usr/bin/python3 "$E2E_LIB_DIR/find_picture.py" "$1" "$2" "$3" ${4:+$4}
}

# The board photograph decoded by a decoder of its own, ImageMagick's: $REFERENCE when a test
# has set it, else made from $BOARD_JPEG.
board_reference() {
  if [ -z "${REFERENCE:-}" ] || [ ! -e "$REFERENCE" ]; then
    REFERENCE=$E2E_TMP/board.png
    /usr/bin/convert "${BOARD_JPEG:?the board photograph built into the program}" "$REFERENCE"
  fi
}

# The top middle of the photograph: no highlight circle covers it, and neither does the help
# window, which opens centred on the main window. Prints "left top width height".
board_photo_free_part() { echo "$(($1 / 4)) 0 $(($1 / 2)) $(($2 / 6))"; }

# Screen position of the board photograph's top-left pixel ("x y"), found by its pixels on the
# screen; waits until it shows. Prints nothing when it does not show. The main window $1 and
# the photograph's size ($2 x $3) are the old way of asking, kept for the callers.
board_photo_origin() {
  local photo_w=$2 photo_h=$3 shot=$E2E_TMP/photo-search.png found=
  board_reference
  photo_found() {
    screenshot "$shot"
    found=$(picture_on_screen "$shot" "$REFERENCE" "${E2E_PHOTO_TOLERANCE:-12}" \
      "$(board_photo_free_part "$photo_w" "$photo_h")")
  }
  wait_for photo_found || return 0
  echo "$found"
}

# Where the photograph must stand on the main window $1: the board image centres itself on the
# form's outer size (client size plus the frame metrics above). Prints "x y".
board_photo_centred_origin() {
  local id=$1 photo_w=$2 photo_h=$3 x y w h
  read -r x y w h < <(window_geometry "$id")
  local client_h=$((h - MENU_BAR_H))
  local left=$(((w + FORM_EXTRA_W - photo_w) / 2))
  local top=$(((client_h + FORM_EXTRA_H - photo_h) / 2))
  echo "$((x + left)) $((y + MENU_BAR_H + top))"
}

# Saves a screenshot of the whole screen to $1.
screenshot() { /usr/bin/import -window root "$1"; }

# Prints the colour of pixel ($2, $3) of image $1 as "r g b" (0..255).
pixel() {
  /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR==2{gsub(/[()]/,"",$2); split($2,c,","); print c[1], c[2], c[3]}'
}

# Prints the colours of several pixels of image $1, one "r g b" line per "x y" argument.
pixels() {
  local image=$1 point format=""
  shift
  for point in "$@"; do
    set -- $point
    format+="%[fx:int(255*p{$1,$2}.r+0.5)] %[fx:int(255*p{$1,$2}.g+0.5)] %[fx:int(255*p{$1,$2}.b+0.5)]\n"
  done
  /usr/bin/convert "$image" -format "$format" info:
}

# Prints the size of image $1 as "width height".
image_size() { /usr/bin/identify -format '%w %h\n' "$1"; }

# True when two "r g b" colours differ by at most $3 in each channel.
colour_near() {
  local a=($1) b=($2) tol=$3 i d
  for i in 0 1 2; do
    d=$((${a[$i]} - ${b[$i]}))
    d=${d#-}
    [ "$d" -le "$tol" ] || return 1
  done
}

# The program's help window opens by itself shortly after start, above the main window and
# with the focus.
HELP_TITLE="Instructions for Settings utility"

window_gone() { ! visible_window_named "$1" >/dev/null; }

# Waits until the help window is shown and has taken the focus, which the window manager gives
# it a moment after it appears; prints its id. A test that then focuses another window keeps
# that focus.
wait_help_window() {
  local help
  help=$(wait_window "$HELP_TITLE")
  wait_for is_active_window "$help" || fail "the help window did not take the focus"
  echo "$help"
}

# Waits for the help window and closes it with the window manager's close command, so that a
# test of something else has the main window to itself.
close_help_window() {
  local help
  help=$(wait_help_window)
  xdotool key alt+F4
  wait_for window_gone "$HELP_TITLE" || fail "Alt+F4 did not close the help window"
}

# Number of dark pixels (grey level below a quarter: black and near-black, not the colours of
# selected menu entries) in a $3 x $4 rectangle at ($1, $2) of image $5.
dark_pixels() {
  /usr/bin/convert "$5" -crop "$3x$4+$1+$2" +repage -colorspace Gray -threshold 25% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The text that the focused text box holds, selected whole and copied to the clipboard.
copied_text() {
  printf 'nothing copied' | xclip -i -selection clipboard
  xdotool key ctrl+a ctrl+c
  clipboard_taken() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != 'nothing copied' ]; }
  wait_for clipboard_taken || fail "Ctrl+A, Ctrl+C copied nothing"
  xclip -o -selection clipboard
}
