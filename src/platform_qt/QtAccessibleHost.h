#pragma once
// The accessible interface of a plain windowed control's widget (a panel, the board image, a
// form's client area). Its children are the control's children in their z-order list,
// windowed and windowless interleaved; the windowless ones get interfaces of their own.
//
// Qt may ask for it while the control is still under construction (Qt reports a widget's new
// parent or visibility at once), so it asks the control nothing until the control is in the
// tree: a form once the screen lists it, any other control once its parent lists it. Until
// then it answers as a plain widget. Qt's cache owns it; the widget deletes it as the widget's
// own destructor begins, so it never asks a control that has gone.

#include <QAccessibleWidget>
#include <vector>

class QtWidgetHost;
class TWinControl;

class QtAccessibleHost : public QAccessibleWidget {
public:
    explicit QtAccessibleHost(QtWidgetHost* Host);
    ~QtAccessibleHost() override;
    QtAccessibleHost(const QtAccessibleHost&) = delete;
    QtAccessibleHost& operator=(const QtAccessibleHost&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QString text(QAccessible::Text Text) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;

private:
    // The control behind Host once it is in the tree, else nullptr.
    static TWinControl* ControlInTree(const QtWidgetHost* Host);
    // The control, unless this is a form's client area: the window around that carries the
    // form's name, state and actions.
    TWinControl* Described() const;
    std::vector<QAccessibleInterface*> Children() const;
    bool HasDefaultAction() const;

    QtWidgetHost* FHost;
};
