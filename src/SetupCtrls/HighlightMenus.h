#pragma once
// The per-type menus that the highlight circles add to the main menu: one top-level menu per
// highlight type, listing one entry per group.

#include "SetupCtrlsTypes.h"

#include <QString>
#include <QStringList>

class TComponent;
class TMainMenu;
class TMenuItem;

namespace HighlightMenus {

// "&Settings", "&Calibration" or "&Options", from kHighlightTypes.
QString TypeMenuCaption(THighlightType Type);
// The base of the type menu's component name: "Settings", "Calibration" or "Options".
QString TypeMenuName(THighlightType Type);
// The captions of the top-level items that the type's menu goes before, so that the bar reads
// "&Settings", "&Calibration", "&Options", "&Help" whatever order they are made in.
QStringList InsertBefore(THighlightType Type);
// Where a new type menu goes in the bar: before the first item whose caption is in
// InsertBefore, or at the end.
int InsertPosition(const TMenuItem& Bar, THighlightType Type);
// The first menu of Bar captioned exactly as Type's menu; none if Bar has no such menu.
TMenuItem* FindTypeMenu(const TMenuItem& Bar, THighlightType Type);
// The first item captioned exactly Caption in the menus of Bar captioned exactly as Type's menu,
// searched in the bar's order; none if there is no such item.
TMenuItem* FindEntry(const TMenuItem& Bar, THighlightType Type, const QString& Caption);
// Adds an entry captioned Caption, named after NameBase ("MenuEntry" if it is empty) and
// choosing OnClick, to Type's menu in Menu's bar, making the type menu first if the bar has none.
// The new items belong to Menu's owner (Menu itself without one). Returns the entry; none if
// FindEntry finds one already, or if Caption is empty, which leaves the type menu without an entry.
TMenuItem* AddEntry(TMainMenu& Menu, THighlightType Type, const QString& Caption,
                    const QString& NameBase, TNotifyEvent OnClick);
// Base followed by the smallest number from 1 up that no component of Owner is named.
QString SmallestFreeName(const TComponent& Owner, const QString& Base);

} // namespace HighlightMenus
