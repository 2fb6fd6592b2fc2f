#!/usr/bin/env bash
# The seam between the system and the toolkit: Qt Widgets appears only in the platform's back
# end (src/platform/qt/). Fails, naming the places, when a header of the platform outside the
# back end, or any file of the kit or the program, includes a Qt Widgets header or uses one of
# the widget, menu, action, timer or application classes.
# Usage: check_seam.sh SOURCE_ROOT QT_WIDGETS_INCLUDE_DIR
set -euo pipefail
root=$1
widgets_dir=$2

[ -d "$widgets_dir" ] || { echo "no Qt Widgets headers at $widgets_dir" >&2; exit 2; }
# Every header name Qt Widgets has: QWidget, QMenuBar, qwidget.h, ...
mapfile -t names < <(ls "$widgets_dir")
[ "${#names[@]}" -gt 100 ] || { echo "too few Qt Widgets headers found" >&2; exit 2; }
include_pattern="#include *[<\"](QtWidgets/)?($(printf '%s|' "${names[@]}" | sed 's/\./\\./g; s/|$//'))[>\"]"
class_pattern='\<(QWidget|QMenuBar|QMenu|QAction|QTimer|QApplication|QMessageBox)\>'

platform_headers=$(find "$root/src/platform" -path "$root/src/platform/qt" -prune -o -name '*.h' -print)
kit_and_program=$(find "$root/src/SetupCtrls" "$root/src/app" -name '*.h' -o -name '*.cpp' | sort)
platform_sources=$(find "$root/src/platform" -path "$root/src/platform/qt" -prune -o -name '*.cpp' -print)

status=0
if hits=$(grep -nE "$include_pattern" $platform_headers $kit_and_program); then
    echo "Qt Widgets headers outside the back end:"
    echo "$hits"
    status=1
fi
if hits=$(grep -nE "$class_pattern" $platform_headers $platform_sources $kit_and_program |
    grep -vE ':[0-9]+: *(//|\*)'); then
    echo "Qt widget, menu, timer or application classes outside the back end:"
    echo "$hits"
    status=1
fi
[ "$status" -eq 0 ] && echo "the seam holds: $(echo $platform_headers $kit_and_program | wc -w) files checked"
exit "$status"
