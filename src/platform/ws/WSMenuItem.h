#pragma once
// The widget-set object of a menu item: a menu command, and the menu that holds its children
// once it has any. A main menu's root item has no menu of its own: its children go into the
// menu bar of the form it is attached to. The item reports a choice back to its TMenuItem.

#include "base/Badge.h"
#include <QString>

class WSMenuItem {
public:
    WSMenuItem() = default;
    virtual ~WSMenuItem() = default;
    WSMenuItem(const WSMenuItem&) = delete;
    WSMenuItem& operator=(const WSMenuItem&) = delete;

    virtual void SetRoot() = 0;
    virtual void SetCaption(const QString& Caption) = 0;
    virtual void SetChecked(bool Checked) = 0;
    virtual void SetEnabled(bool Enabled) = 0;
    virtual void SetVisible(bool Visible) = 0;
    // Puts Child before Before (at the end when Before is nullptr).
    virtual void InsertChild(WSMenuItem* Child, WSMenuItem* Before) = 0;
    virtual void RemoveChild(WSMenuItem* Child) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSMenuItem> Key() { return {}; }
};
