#!/usr/bin/env bash
# Builds the Debian package of the last commit twice, from two copies of it in two different
# folders, the second some time after the first, and checks that the two packages are the
# same bytes: scripts/check_reproducible.sh [WORK_DIR]. Both take their times from
# SOURCE_DATE_EPOCH, the commit's time unless it is set. The copies and builds go to WORK_DIR,
# kept for a look when it is given, or to a temporary folder removed at the end.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

COMMIT=$(git -C "$SETTINGS_ROOT" rev-parse HEAD)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$SETTINGS_ROOT" log -1 --format=%ct "$COMMIT")}

if [ "$#" -gt 0 ]; then
  WORK_DIR=$(mkdir -p "$1" && cd "$1" && pwd)
else
  WORK_DIR=$(mktemp -d /tmp/settings-reproducible.XXXXXX)
  trap 'rm -rf "$WORK_DIR"' EXIT
fi

# Copies the commit into $1/source, builds the program in $1/build and packs it in
# $1/package; prints the package's path.
build_package() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/source"
  git -C "$SETTINGS_ROOT" archive "$COMMIT" | tar -x -C "$dir/source"
  cmake -S "$dir/source" -B "$dir/build" -G Ninja -DSETTINGS_BUILD_TESTS=OFF \
    -DSETTINGS_BUILD_BENCH=OFF >"$dir/configure.log"
  build_tree "$dir/build" Settings >"$dir/build.log"
  cpack -G DEB --config "$dir/build/CPackConfig.cmake" -B "$dir/package" >"$dir/cpack.log"
  echo "$dir"/package/*.deb
}

# What differs between packages $1 and $2: their members, then the files they hold.
show_differences() {
  local a=$WORK_DIR/differ/a b=$WORK_DIR/differ/b
  rm -rf "$WORK_DIR/differ"
  mkdir -p "$a" "$b"
  (cd "$a" && ar x "$1" && ar tv "$1") >"$WORK_DIR/differ/a.members"
  (cd "$b" && ar x "$2" && ar tv "$2") >"$WORK_DIR/differ/b.members"
  diff "$WORK_DIR/differ/a.members" "$WORK_DIR/differ/b.members" || true
  diff <(dpkg-deb --contents "$1") <(dpkg-deb --contents "$2") || true
  dpkg-deb --raw-extract "$1" "$a/tree"
  dpkg-deb --raw-extract "$2" "$b/tree"
  diff -r "$a/tree" "$b/tree" || true
}

main() {
  install_packages
  echo "Commit $COMMIT, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH; building in $WORK_DIR"
  local first second
  first=$(build_package "$WORK_DIR/first")
  second=$(build_package "$WORK_DIR/second")
  sha256sum "$first" "$second"
  if cmp -s "$first" "$second"; then
    echo "The two packages are identical."
    return 0
  fi
  echo "The two packages differ:" >&2
  show_differences "$first" "$second" >&2
  return 1
}

main "$@"
