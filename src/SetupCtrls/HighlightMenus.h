#pragma once
// The per-type menus that the highlight circles add to the main menu: one top-level menu per
// highlight type, listing one entry per group.

#include "SetupCtrlsTypes.h"

#include <QString>
#include <QStringList>

class TComponent;
class TMenuItem;

namespace HighlightMenus {

// "&Settings", "&Calibration" or "&Options".
QString TypeMenuCaption(THighlightType Type);
// The base of the type menu's component name: "Settings", "Calibration" or "Options".
QString TypeMenuName(THighlightType Type);
// The captions of the top-level items that the type's menu goes before, so that the bar reads
// "&Settings", "&Calibration", "&Options", "&Help" whatever order they are made in.
QStringList InsertBefore(THighlightType Type);
// Where a new type menu goes in the bar: before the first item whose caption is in
// InsertBefore, or at the end.
int InsertPosition(const TMenuItem& Bar, THighlightType Type);
// Base followed by the smallest number from 1 up that no component of Owner is named.
QString SmallestFreeName(const TComponent& Owner, const QString& Base);

} // namespace HighlightMenus
