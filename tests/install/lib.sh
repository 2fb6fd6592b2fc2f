# Shared by the installation tests: the names the installed program goes by, what an
# installation must hold, and small checks. Source it from a test script; it expects
# BUILD_DIR (the configured and built tree) in the environment.
set -euo pipefail

: "${BUILD_DIR:?BUILD_DIR must name the build tree}"

COMMAND=kp4-ss-30-settings
APP_ID=com.torven.KP4SS30Settings
ICON_SIZES=(16 22 24 32 48 64 128 256)

# Paths below the prefix /usr that every installation holds.
expected_files() {
  echo "bin/$COMMAND"
  echo "share/applications/$APP_ID.desktop"
  echo "share/metainfo/$APP_ID.metainfo.xml"
  echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
  echo "share/doc/$COMMAND/copyright"
  echo "share/doc/$COMMAND/changelog.gz"
  echo "share/man/man1/$COMMAND.1.gz"
  local size
  for size in "${ICON_SIZES[@]}"; do
    echo "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
  done
}

INSTALL_TMP=$(mktemp -d /tmp/settings-install.XXXXXX)
trap 'rm -rf "$INSTALL_TMP"' EXIT

FAILURES=0
fail() {
  echo "FAIL: $*" >&2
  FAILURES=$((FAILURES + 1))
}

finish() {
  if [ "$FAILURES" -gt 0 ]; then
    echo "$FAILURES check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# The value of key $2 in the [Desktop Entry] group of desktop file $1.
desktop_value() {
  awk -F= -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$1"
}

# The text of the first element $2 in XML file $1 that holds text on one line, or the value of
# attribute $3 of the first such element when $3 is given. Enough for the flat metainfo format.
xml_first() {
  local file=$1 element=$2 attribute=${3:-}
  if [ -z "$attribute" ]; then
    sed -n "s|.*<$element\( [^>]*\)\?>\([^<]*\)</$element>.*|\2|p;T;q" "$file"
  else
    sed -n "s|.*<$element [^>]*$attribute=\"\([^\"]*\)\".*|\1|p;T;q" "$file"
  fi
}
