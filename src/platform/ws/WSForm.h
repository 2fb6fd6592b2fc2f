#pragma once
// The widget-set object of a form: a top-level window with a menu bar above the client area.
// The form keeps its outer frame; the widget set turns it into the window's size and place.

#include "WSWinControl.h"
#include "base/Badge.h"

class WSMenuItem;

class WSForm : public virtual WSWinControl {
public:
    virtual void SetFrame(const TRect& Outer, int ClientWidth, int ClientHeight) = 0;
    virtual void ShowWindow(TWindowState State) = 0;
    virtual void BringToFront() = 0;
    virtual void SetCaption(const QString& Caption) = 0;
    virtual void SetWindowStyle(TFormBorderStyle Border, TFormStyle Style) = 0;
    virtual void SetSizeLimits(int MinClientWidth, int MinClientHeight, int MaxClientWidth,
                               int MaxClientHeight) = 0;
    virtual void SetPlacedByWindowManager(bool Value) = 0;
    virtual void SetMenuBarShown(bool Shown) = 0;
    // What the menu bar takes of the window's height: 0 while hidden, else at least the classic
    // height and as much as the style's entries need.
    virtual int MenuBarHeight() const = 0;
    // Shows the children of a main menu's root item in the window's menu bar, and takes them
    // out again.
    virtual void AttachMenu(WSMenuItem* Root) = 0;
    virtual void DetachMenu(WSMenuItem* Root) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSForm> Key() { return {}; }
};
