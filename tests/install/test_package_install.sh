#!/usr/bin/env bash
# Installs the Debian package $1 on this system with apt, starts its command by name on a
# virtual display until the page shows, closes it, removes the package with apt and checks that
# no file of it is left. Needs root, or sudo without a password; a system that has the package
# installed already is left alone (the test then says so and passes).
set -euo pipefail
DEB=$(readlink -f "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

PACKAGE=$(dpkg-deb --field "$DEB" Package)
COMMAND=kp4-ss-30-settings

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo -n "$@"
  fi
}

apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -q \
    --no-install-recommends "$@" >>"$E2E_TMP/apt.log" 2>&1 ||
    fail "apt-get $*: $(tail -n 20 "$E2E_TMP/apt.log")"
}

package_installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$PACKAGE" 2>/dev/null)" = installed ]
}

# Removed whatever happens once this test has installed it.
INSTALLED_HERE=
cleanup() {
  if [ -n "$INSTALLED_HERE" ] && package_installed; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -q \
      remove "$PACKAGE" >/dev/null 2>&1 || true
  fi
  e2e_cleanup
}
trap cleanup EXIT

if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  echo "skipped: installing a package needs root or sudo without a password"
  exit 0
fi
if package_installed; then
  echo "skipped: $PACKAGE is installed on this system already, and is left as it is"
  exit 0
fi

INSTALLED_HERE=1
apt_get install "$DEB"
package_installed || fail "apt installed $DEB, but dpkg does not list $PACKAGE as installed"
dpkg -L "$PACKAGE" >"$E2E_TMP/files"
grep -qx "/usr/bin/$COMMAND" "$E2E_TMP/files" || fail "dpkg -L does not list /usr/bin/$COMMAND"
pass "installed: $(grep -c . "$E2E_TMP/files") paths"

# The command as a person types it, found through PATH.
e2e_start_display
e2e_start_session_bus
e2e_start_app "$COMMAND"
window=$(wait_window Setup)
wait_for window_has_state "$window" MAXIMIZED_VERT MAXIMIZED_HORZ ||
  fail "the installed program's main window is not maximised"
# The help window opens by itself and takes the focus; the main window is closed as a person
# closes it.
wait_help_window >/dev/null
focus_window "$window"
xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the installed program ended with exit code $rc"
pass "the installed command opened the page and ended with exit code 0"

apt_get remove "$PACKAGE"
package_installed && fail "$PACKAGE is still installed after apt remove"
left=()
while read -r path; do
  [ "$path" != /. ] || continue
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A folder that other packages share, such as /usr/share/man/man1, stays.
  [ -d "$path" ] && dpkg -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done <"$E2E_TMP/files"
[ "${#left[@]}" -eq 0 ] || fail "left after apt remove: ${left[*]}"
pass "removed: none of its files is left"
