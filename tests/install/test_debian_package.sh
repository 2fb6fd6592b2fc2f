#!/usr/bin/env bash
# Builds the Debian package with CPack from the build tree and inspects it: its control
# fields, a dependency for every library the program links and for the fonts it loads, its
# files, and a stripped program.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ARCH=$(dpkg --print-architecture)
OUT=$INSTALL_TMP/package

build_package() {
  if ! cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$OUT" >"$INSTALL_TMP/cpack.log" 2>&1; then
    cat "$INSTALL_TMP/cpack.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
  fi
  local debs=("$OUT"/*.deb)
  if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}" >&2
    exit 1
  fi
  DEB=${debs[0]}
}

field() { dpkg-deb --field "$DEB" "$1"; }

# Package names in the Depends field, one a line, without version constraints.
depends_names() {
  field Depends | tr ',' '\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//' | grep -v '^$'
}

check_control() {
  [ "$(field Package)" = "$COMMAND" ] || fail "Package is $(field Package)"
  [ "$(field Architecture)" = "$ARCH" ] || fail "Architecture is $(field Architecture)"
  [ "$(basename "$DEB")" = "${COMMAND}_$(field Version)_$ARCH.deb" ] ||
    fail "file name $(basename "$DEB") does not follow name_version_arch.deb"
  [[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer '$(field Maintainer)' is not 'name <address>'"
  [ -n "$(field Section)" ] || fail "no Section"
  [ -n "$(field Description)" ] || fail "no Description"
}

check_named_depends() {
  local names package
  names=$(depends_names)
  for package in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 libstdc++6 \
    fonts-dejavu-core fonts-liberation2; do
    grep -qx "$package" <<<"$names" || fail "Depends lacks $package: $(field Depends)"
  done
}

# Every shared library that the packaged program links directly must come from a package that
# the package depends on; the owners are looked up on this system, apart from CPack.
check_linked_libraries_covered() {
  local program=$INSTALL_TMP/extract/usr/bin/$COMMAND names resolved soname path owner
  names=$(depends_names)
  resolved=$(ldd "$program")
  while read -r soname; do
    path=$(awk -v lib="$soname" '$1 == lib && $2 == "=>" { print $3; exit }' <<<"$resolved")
    if [ -z "$path" ] || [ ! -e "$path" ]; then
      fail "$soname does not resolve on this system"
      continue
    fi
    # The package lists may name the library by its link or by the file it points to.
    owner=$({ dpkg -S "$path" || dpkg -S "$(readlink -f "$path")"; } 2>/dev/null |
      head -n 1 | cut -d: -f1) || true
    if [ -z "$owner" ]; then
      fail "no package owns $path ($soname)"
    elif ! grep -qx "$owner" <<<"$names"; then
      fail "$soname comes from $owner, which Depends lacks"
    fi
  done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
}

check_contents() {
  local listed path
  listed=$(dpkg-deb --contents "$DEB" | awk '{ print $NF }')
  while read -r path; do
    grep -qx "\./usr/$path" <<<"$listed" || fail "package lacks /usr/$path"
  done < <(expected_files)
  local outside
  outside=$(grep -v -e '^\./usr/' -e '^\./$' <<<"$listed" || true)
  [ -z "$outside" ] || fail "package has files outside /usr: $outside"
  local mode
  mode=$(dpkg-deb --contents "$DEB" | awk -v p="./usr/bin/$COMMAND" '$NF == p { print $1 }')
  [ "$mode" = -rwxr-xr-x ] || fail "/usr/bin/$COMMAND has mode '$mode' in the package"
}

check_program_stripped() {
  local sections
  sections=$(readelf -S "$INSTALL_TMP/extract/usr/bin/$COMMAND")
  if grep -q '\.debug_info' <<<"$sections"; then fail "the packaged program carries debug info"; fi
  if grep -q '\.symtab' <<<"$sections"; then fail "the packaged program carries a symbol table"; fi
}

check_release_matches_version() {
  local metainfo=$INSTALL_TMP/extract/usr/share/metainfo/$APP_ID.metainfo.xml release
  release=$(xml_first "$metainfo" release version)
  [ "$release" = "$(field Version)" ] ||
    fail "newest metainfo release $release differs from package version $(field Version)"
}

build_package
dpkg-deb --extract "$DEB" "$INSTALL_TMP/extract"
check_control
check_named_depends
check_linked_libraries_covered
check_contents
check_program_stripped
check_release_matches_version
echo "Depends: $(field Depends)"
finish
