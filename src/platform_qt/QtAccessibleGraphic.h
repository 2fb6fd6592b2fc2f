#pragma once
// The accessible interface of a control without a window (a label, an image, a highlight):
// a leaf among the children of its parent's widget, placed and described by the control.
//
// Like an item of a list, it stands for no QObject of its own: Qt's cache looks objects up by
// their current class, which changes while a control is constructed and destroyed, and would
// then make a second interface. It is registered by id and kept here per control; Qt's cache
// owns it, and the bridge deletes it within the control's destructor, so it never outlives
// its control.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

class TControl;

class QtAccessibleGraphic : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit QtAccessibleGraphic(TControl* Control);
    ~QtAccessibleGraphic() override;
    QtAccessibleGraphic(const QtAccessibleGraphic&) = delete;
    QtAccessibleGraphic& operator=(const QtAccessibleGraphic&) = delete;

    // The interface of Control, made on first use.
    static QtAccessibleGraphic* For(TControl* Control);
    // The interface made for Control, or nullptr if none was asked for.
    static QtAccessibleGraphic* Find(const TControl* Control);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int Index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QString text(QAccessible::Text Text) const override;
    void setText(QAccessible::Text Text, const QString& Value) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
    QStringList keyBindingsForAction(const QString& ActionName) const override;

private:
    TControl* FControl;
};
