#pragma once
// The Qt widget set's menu item: a Qt action, and the Qt menu that holds its children once it
// has any. A main menu's root item has no menu of its own: its children go into the menu bar
// of the form it is attached to.

#include "ws/WSMenuItem.h"

#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TMenuItem;

class QtMenuItem : public WSMenuItem {
public:
    // For the back end's probe, which finds the action behind a menu item.
    using WSMenuItem::Key;

    explicit QtMenuItem(TMenuItem* Item);
    ~QtMenuItem() override;

    void SetRoot() override { FIsRoot = true; }
    void SetCaption(const QString& Caption) override;
    void SetChecked(bool Checked) override;
    void SetEnabled(bool Enabled) override;
    void SetVisible(bool Visible) override;
    // Puts Child's action before Before's (at the end when Before is nullptr).
    void InsertChild(WSMenuItem* Child, WSMenuItem* Before) override;
    void RemoveChild(WSMenuItem* Child) override;
    // For a root item: the menu bar its children appear in, or nullptr.
    void AttachContainer(QWidget* Container);

    // For back-end classes and tests.
    QAction* Action() const { return FAction.get(); }

private:
    QWidget* ChildContainer();

    TMenuItem* FItem;
    std::unique_ptr<QAction> FAction;
    std::unique_ptr<QMenu> FSubMenu;
    QWidget* FContainer = nullptr;
    std::vector<QtMenuItem*> FChildren;
    QString FCaption;
    bool FChecked = false;
    bool FIsRoot = false;
};
