#pragma once
// The widget-set object of the application: the toolkit's application object and its event
// loop. It tells the application when the loop is about to wait with no window waiting for its
// first paint (the idle moment), and shows the standard error box.

#include "base/Badge.h"
#include <QString>

class WSApplication {
public:
    WSApplication() = default;
    virtual ~WSApplication() = default;
    WSApplication(const WSApplication&) = delete;
    WSApplication& operator=(const WSApplication&) = delete;

    virtual void Exec() = 0;
    virtual void Exit() = 0;
    virtual void ProcessMessages() = 0;
    virtual void ShowErrorBox(const QString& Title, const QString& Text) = 0;
    virtual void SetDesktopEntry(const QString& Name) = 0;

protected:
    // The key to the core's entry points that this kind reports to: only its implementations
    // make it.
    static Badge<WSApplication> Key() { return {}; }
};
