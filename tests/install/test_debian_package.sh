#!/usr/bin/env bash
# Builds the Debian package with CPack from the build tree and inspects it: its control
# fields, a dependency for every library the program links and for the fonts it loads, its
# files, a stripped and hardened program, its documents, lintian's verdict, the same bytes
# when packed again, and an install and removal with apt.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ARCH=$(dpkg --print-architecture)
OUT=$INSTALL_TMP/package

# Packs the build tree into directory $1; prints the package's path.
pack() {
  local out=$1
  if ! cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1; then
    cat "$out.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
  fi
  local debs=("$out"/*.deb)
  if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}" >&2
    exit 1
  fi
  echo "${debs[0]}"
}

build_package() {
  DEB=$(pack "$OUT")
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

# Hardening as Debian builds its own packages, read from the program itself: RELRO, PIE, the
# stack protector and fortified functions.
check_program_hardened() {
  local program=$INSTALL_TMP/extract/usr/bin/$COMMAND
  readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
  readelf -hW "$program" | grep -q 'Type:.*DYN' || fail "the program is not position-independent"
  local imports
  imports=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" { print $8 }')
  grep -q '^__stack_chk_fail' <<<"$imports" || fail "the program calls no stack protector check"
  local fortified
  fortified=$(grep '^__[a-z0-9_]*_chk@' <<<"$imports" | grep -v '^__stack_chk' || true)
  [ -n "$fortified" ] || fail "the program calls no fortified function"
}

# The documents Debian wants: a machine-readable copyright file, a changelog whose newest entry
# is the package's version, and a manual page of the same version that man renders cleanly.
check_documents() {
  local doc=$INSTALL_TMP/extract/usr/share/doc/$COMMAND
  local man=$INSTALL_TMP/extract/usr/share/man/man1/$COMMAND.1.gz version
  version=$(field Version)
  head -n 1 "$doc/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
  [ "$(zcat "$doc/changelog.gz" | head -n 1)" = "$COMMAND ($version) unstable; urgency=medium" ] ||
    fail "changelog starts with: $(zcat "$doc/changelog.gz" | head -n 1)"
  zcat "$doc/changelog.gz" >"$INSTALL_TMP/changelog"
  [ "$(dpkg-parsechangelog -l "$INSTALL_TMP/changelog" -S Version)" = "$version" ] ||
    fail "dpkg-parsechangelog does not read version $version from the changelog"
  # The entry's date is the newest release's, as date(1) writes it for midnight UTC.
  local release_date entry_date
  release_date=$(xml_first "$INSTALL_TMP/extract/usr/share/metainfo/$APP_ID.metainfo.xml" \
    release date)
  entry_date=$(dpkg-parsechangelog -l "$INSTALL_TMP/changelog" -S Date)
  [ "$entry_date" = "$(LC_ALL=C date -u -R -d "$release_date")" ] ||
    fail "changelog entry dated $entry_date for a release of $release_date"
  zcat "$man" | grep -q "^\.TH KP4-SS-30-SETTINGS 1 \"[0-9-]*\" \"$COMMAND $version\"" ||
    fail "the manual page's header does not name version $version"
  local rendered warnings
  rendered=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$man" 2>"$INSTALL_TMP/man.err")
  warnings=$(cat "$INSTALL_TMP/man.err")
  [ -z "$warnings" ] || fail "man warns: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT "SEE ALSO"; do
    grep -q "^$section" <<<"$rendered" || fail "the manual page has no $section section"
  done
  for variable in DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR LANG; do
    grep -q "$variable" <<<"$rendered" || fail "the manual page does not mention $variable"
  done
}

# lintian at its default level: no error and no warning; no hardening tag even among its
# informational ones, but for those that HARDENING_TAGS_KEPT names. One run with every level
# shown: the default level's tags are its errors and warnings. The whole list goes to the log.
# Binding at load (-z now) is left out: it adds a quarter of a percent to the instructions of
# the start-up beside the bare Qt window built alike, more than runs differ by.
HARDENING_TAGS_KEPT=(hardening-no-bindnow)
check_lintian() {
  local report=$INSTALL_TMP/lintian.txt
  # Exit code 1 says that lintian itself failed, 2 that it found errors.
  local rc=0
  lintian --pedantic -I --tag-display-limit 0 "$DEB" >"$report" 2>"$INSTALL_TMP/lintian.err" ||
    rc=$?
  [ "$rc" -ne 1 ] || fail "lintian failed: $(cat "$INSTALL_TMP/lintian.err")"
  echo "--- lintian --pedantic -I ---"
  cat "$report"
  echo "---"
  if grep -qE '^[EW]: ' "$report"; then fail "lintian: $(grep -E '^[EW]: ' "$report")"; fi
  local hardening tag
  hardening=$(grep -E '^[A-Z]: [^ ]+ hardening-' "$report" || true)
  for tag in "${HARDENING_TAGS_KEPT[@]}"; do
    hardening=$(grep -v " $tag " <<<"$hardening" || true)
  done
  [ -z "$hardening" ] || fail "lintian: $hardening"
}

# Packed again a second later, with another umask, the package is the same bytes: no time of
# packing and no mode from the environment gets into it.
check_packed_again_identical() {
  sleep 1.1
  local again
  again=$(umask 0002 && pack "$INSTALL_TMP/again")
  cmp -s "$DEB" "$again" || fail "packed again, the package differs: $(cmp "$DEB" "$again")"
}

build_package
dpkg-deb --extract "$DEB" "$INSTALL_TMP/extract"
check_control
check_named_depends
check_linked_libraries_covered
check_contents
check_program_stripped
check_release_matches_version
check_program_hardened
check_documents
check_lintian
check_packed_again_identical
bash "$(dirname "${BASH_SOURCE[0]}")/test_package_install.sh" "$DEB" ||
  fail "the package does not install, run and go away cleanly"
echo "Depends: $(field Depends)"
echo "sha256: $(sha256sum "$DEB")"
finish
