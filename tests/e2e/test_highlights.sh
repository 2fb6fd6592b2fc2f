#!/usr/bin/env bash
# The rings of the hub board page's highlight circles on screen, compared pixel by pixel with
# the ring worked out here over the photograph as a second decoder reads it: every circle idle
# at start; hovering one downstream connector lights all four in the brightest look while its
# popup is the active window, and no other circle; a pinned group with the main window active
# shows the lit look; closing the popup darkens the group again.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"

# Largest difference per channel: the program blends in single precision, this in double, so
# a value on a rounding edge may come out one apart; and one more for the two decoders of the
# photograph (they agree exactly today).
TOLERANCE=2

OTHERS=(USBUpstreamHighlight0 DCInHighlight LEDUpstreamHighlight LEDDownstreamHighlight0
  LEDDownstreamHighlight1 LEDDownstreamHighlight2 LEDDownstreamHighlight3)

check_idle() {
  # The photograph is up; the circles paint with it, so a short wait is enough.
  E2E_TIMEOUT=3 expect_circles idle "$TOLERANCE" "${DOWNSTREAM_CONNECTORS[@]}" "${OTHERS[@]}"
  pass "all eleven circles show the idle ring over the photograph"
}

check_hover_lights_group() {
  move_to "$(board_point "$BARE")"
  move_to "$(circle_centre USBDownstreamHighlight1)"
  expect_popups "Downstream Connectors"
  wait_for is_active_window "$(visible_window_named "Downstream Connectors")" ||
    fail "the popup did not become the active window"
  expect_circles active "$TOLERANCE" "${DOWNSTREAM_CONNECTORS[@]}"
  circles_show idle "$TOLERANCE" "${OTHERS[@]}" || fail "hovering lit another circle: $CIRCLE_REPORT"
  pass "hovering one downstream connector shows all four in the active look, the others idle"

  move_to "$(board_point "$BARE")"
  expect_popups
  expect_circles idle "$TOLERANCE" "${DOWNSTREAM_CONNECTORS[@]}" "${OTHERS[@]}"
  pass "leaving for the bare board darkens all four"
}

check_pinned_group_lit() {
  move_to "$(circle_centre USBDownstreamHighlight3)"
  expect_popups "Downstream Connectors"
  xdotool click 1
  move_to "$(board_point "$BARE")"
  focus_window "$WIN"
  expect_circles lit "$TOLERANCE" "${DOWNSTREAM_CONNECTORS[@]}"
  pass "pinned while the main window is active, the group shows the lit look"

  press_popup_button "Downstream Connectors" Done
  expect_popups
  expect_circles idle "$TOLERANCE" "${DOWNSTREAM_CONNECTORS[@]}" "${OTHERS[@]}"
  pass "Done darkens the group"
}

board_start
check_idle
check_hover_lights_group
check_pinned_group_lit
app_running || fail "the program ended by itself"
