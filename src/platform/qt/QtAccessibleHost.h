#pragma once
// The accessible interface of a plain windowed control's widget (a panel, the board image, a
// form's client area). Its children are the control's children in their z-order list,
// windowed and windowless interleaved; the windowless ones get interfaces of their own.
//
// Qt's cache owns it; the widget deletes it as the widget's own destructor begins, so it never
// asks a control that has gone.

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
    std::vector<QAccessibleInterface*> Children() const;
    bool HasDefaultAction() const;

    QtWidgetHost* FHost;
    TWinControl* FControl;
    // A form's client area: the window around it carries the form's name.
    bool FFormClient;
};
