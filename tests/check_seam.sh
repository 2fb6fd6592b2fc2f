#!/usr/bin/env bash
# The seams between the system and the toolkit, in both directions:
# - Qt Widgets appears only in the platform's back end (src/platform_qt/): no other file of the
#   platform, the kit, the driver binding or the program includes a Qt Widgets header or uses
#   one of the widget, menu, action, timer or application classes.
# - The platform's core (src/platform/, headers and sources alike) includes nothing of the back
#   end and names none of its classes; the kit and the driver binding neither; the program
#   includes only the back end's registration header. The compiler holds most of this (the back
#   end's headers are on no other include path); this also catches "../" paths.
# - Of the tests, only the one door (tests/support/BackendProbe.cpp) and the back end's own
#   tests (tests/platform/qt/) include back-end headers, and only their build rules name the
#   back end's include root.
# - No class of the core befriends a class: a member that takes Badge<Caller> (base/Badge.h)
#   names the one caller instead. The badge's own "friend T;" names no class.
# Fails, naming the places, when a rule is broken, and also when a search itself fails.
# Usage: check_seam.sh SOURCE_ROOT QT_WIDGETS_INCLUDE_DIR
set -euo pipefail
root=$1
widgets_dir=$2
backend=$root/src/platform_qt

[ -d "$widgets_dir" ] || { echo "no Qt Widgets headers at $widgets_dir" >&2; exit 2; }
[ -d "$backend" ] || { echo "no back end at $backend" >&2; exit 2; }

# Sets HITS to the lines of the files that match the pattern, comment lines left out. grep
# answers 1 for no match; anything else is an error, which fails the check rather than passing
# it.
search() {
    local pattern=$1
    shift
    local rc=0
    HITS=$(grep -nE -- "$pattern" "$@") || rc=$?
    if [ "$rc" -gt 1 ]; then
        echo "a search of the sources failed (grep exit code $rc)" >&2
        exit 2
    fi
    HITS=$(grep -vE ':[0-9]+: *(//|\*)' <<<"$HITS" || true)
}

# Every header name Qt Widgets has: QWidget, QMenuBar, qwidget.h, ...
mapfile -t widget_headers < <(ls "$widgets_dir")
[ "${#widget_headers[@]}" -gt 100 ] || { echo "too few Qt Widgets headers found" >&2; exit 2; }
alternatives() { printf '%s|' "$@" | sed 's/\./\\./g; s/|$//'; }
widgets_include="#include *[<\"](QtWidgets/)?($(alternatives "${widget_headers[@]}"))[>\"]"
widgets_class='\<(QWidget|QMenuBar|QMenu|QAction|QTimer|QApplication|QMessageBox)\>'

# The back end's files and the classes its headers declare.
mapfile -t backend_files < <(cd "$backend" && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||')
[ "${#backend_files[@]}" -gt 10 ] || { echo "too few back-end files found" >&2; exit 2; }
mapfile -t backend_classes < <(sed -nE 's/^(class|struct) +([A-Za-z_][A-Za-z0-9_]*)[^;]*$/\2/p' \
    "$backend"/*.h | sort -u)
[ "${#backend_classes[@]}" -gt 10 ] || { echo "too few back-end classes found" >&2; exit 2; }
backend_include="#include *[<\"]([^>\"]*/)?($(alternatives "${backend_files[@]}"))[>\"]|#include *[<\"][^>\"]*platform_qt/"
backend_class="\\<($(alternatives "${backend_classes[@]}"))\\>"

sources=(\( -name '*.h' -o -name '*.cpp' \) -print)
mapfile -t core < <(find "$root/src/platform" "${sources[@]}" | sort)
mapfile -t kit < <(find "$root/src/SetupCtrls" "$root/src/LLBRDLINK" "${sources[@]}" | sort)
mapfile -t program < <(find "$root/src/app" "${sources[@]}" | sort)
mapfile -t tests < <(find "$root/tests" "$root/bench" "$root/fuzz" -path "$root/tests/platform/qt" -prune \
    -o "${sources[@]}" | grep -v '/tests/support/BackendProbe\.cpp$' | sort)
mapfile -t build_rules < <(find "$root" -path "$root/src/platform_qt" -prune -o -path "$root/build*" -prune \
    -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print | sort)
[ "${#core[@]}" -gt 50 ] && [ "${#kit[@]}" -gt 10 ] && [ "${#program[@]}" -gt 2 ] &&
    [ "${#tests[@]}" -gt 50 ] && [ "${#build_rules[@]}" -gt 5 ] ||
    { echo "too few core, kit or program files found" >&2; exit 2; }

status=0
report() {
    local title=$1
    if [ -n "$HITS" ]; then
        echo "$title"
        echo "$HITS"
        status=1
    fi
}
search "$widgets_include" "${core[@]}" "${kit[@]}" "${program[@]}"
report "Qt Widgets headers outside the back end:"
search "$widgets_class" "${core[@]}" "${kit[@]}" "${program[@]}"
report "Qt widget, menu, timer or application classes outside the back end:"
search "$backend_include" "${core[@]}" "${kit[@]}"
report "Back-end headers included by the core, the kit or the driver binding:"
search "$backend_include" "${program[@]}"
HITS=$(grep -v '#include "RegisterQtWidgetSet\.h"' <<<"$HITS" || true)
report "Back-end headers other than the registration included by the program:"
search "$backend_class" "${core[@]}" "${kit[@]}" "${program[@]}"
report "Back-end classes named by the core, the kit or the program:"
search '^[[:space:]]*friend[[:space:]]+(class|struct)[[:space:]]' "${core[@]}"
report "Friend classes in the core (a member that takes the caller's badge instead):"
search "$backend_include" "${tests[@]}"
HITS=$(grep -v '#include "RegisterQtWidgetSet\.h"' <<<"$HITS" || true)
report "Back-end headers included by tests other than the probe and the back end's own:"
search 'platform_qt_internals|BACKEND_INCLUDE_DIRS|src/platform_qt[/"]*( |\)|$)' "${build_rules[@]}"
HITS=$(grep -vE ':[0-9]+: *#' <<<"$HITS" || true)
HITS=$(grep -vE "^$root/tests/support/CMakeLists\.txt:|^$root/tests/CMakeLists\.txt:.*(BACKEND_INCLUDE_DIRS|platform_qt_internals)|add_subdirectory" <<<"$HITS" || true)
report "The back end's include root named outside the back end, the probe and its own tests:"

[ "$status" -eq 0 ] && echo "the seams hold: $(( ${#core[@]} + ${#kit[@]} + ${#program[@]} + ${#tests[@]} )) files checked against ${#backend_classes[@]} back-end classes"
exit "$status"
