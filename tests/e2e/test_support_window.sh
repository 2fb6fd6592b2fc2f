#!/usr/bin/env bash
# The Help menu's "Technical Support" command shows the support window, 305 x 122 inside, on
# top, with its two paragraphs naming the company and how to call; Esc hides it, and the
# command shows it again where it was.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${SETTINGS_EXE:?the program to test}"

TECH_TITLE="Technical Support"

show_support() {
  focus_window "$WIN"
  xdotool key alt+h
  wait_for visible_popup_of_class Settings || fail "Alt+H opened no menu"
  xdotool key t
  TECH=$(wait_window "$TECH_TITLE")
}

e2e_start_display
e2e_start_app "$SETTINGS_EXE"
WIN=$(wait_window Setup)
close_help_window
show_support
read -r x y w h < <(window_geometry "$TECH")
[ "$w $h" = "305 122" ] || fail "the support window's inside is $w x $h, not 305 x 122"
window_has_state "$TECH" ABOVE || fail "the support window does not stay on top"
pass "Technical Support shows the support window, 305 x 122 inside, on top"

# Into the text box, above the Close button.
xdotool mousemove $((x + 100)) $((y + 40)) click 1
text=$(copied_text)
expected="There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and TORVEN stands ready to provide that help. You can call us between 8 am and 5 pm Pacific Time at 1-800-555-0147 for any of your product questions.

In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the TORVEN product manual and Software Master CD at hand."
[ "$text" = "$expected" ] || fail "the support window shows:
$text"
pass "it shows the two paragraphs naming TORVEN and when and where to call"

frame=$(frame_geometry "$TECH")
xdotool key Escape
wait_for window_gone "$TECH_TITLE" || fail "Esc did not hide the support window"
pass "Esc hides it"
show_support
[ "$(frame_geometry "$TECH")" = "$frame" ] ||
  fail "the support window came back at $(frame_geometry "$TECH"), not where it was ($frame)"
pass "the command shows it again where it was"
app_running || fail "the program ended by itself"
