#pragma once
// The back end of a menu item: a Qt action, and the Qt menu that holds its children once it
// has any. A main menu's root item has no menu of its own: its children go into the menu bar
// of the form it is attached to.

#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TMenuItem;

class QtMenuItem {
public:
    explicit QtMenuItem(TMenuItem* Item);
    ~QtMenuItem();
    QtMenuItem(const QtMenuItem&) = delete;
    QtMenuItem& operator=(const QtMenuItem&) = delete;

    void SetRoot() { FIsRoot = true; }
    void SetCaption(const QString& Caption);
    void SetChecked(bool Checked);
    void SetEnabled(bool Enabled);
    void SetVisible(bool Visible);
    // Puts Child's action before Before's (at the end when Before is nullptr).
    void InsertChild(QtMenuItem* Child, QtMenuItem* Before);
    void RemoveChild(QtMenuItem* Child);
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
