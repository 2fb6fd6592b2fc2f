#pragma once
// The back end of a combo box: a QComboBox. The control pushes its items, selection, style and
// row height here; the widget reports back what the user does. QComboBox's "activated" signal
// fires only for a choice by the user (list, keys, wheel), never for a change made from code,
// so no flag is needed to tell the two apart. Changes made from here are not echoed back.

#include "QtWinControl.h"

#include <QMetaObject>
#include <QStringList>
#include <vector>

class QComboBox;
class TComboBox;
class QtComboItemDelegate;

class QtComboBox : public QtWinControl {
public:
    explicit QtComboBox(TComboBox* Control);
    ~QtComboBox() override;

    // The verbs of a combo box.
    void SetEditable(bool Editable);
    void SetItems(const QStringList& Items, int Index);
    void SetItemIndex(int Index);
    void SetItemHeight(int Height);
    void SetDropDownCount(int Count);
    void SetText(const QString& Text) override;
    QString EditText() const;
    void SetFieldColor(TColor Color);
    void SetFont(const TFont& Font) override;
    void SetTabStop(bool TabStop);
    // Stops reporting to the control, which is going away.
    void Disconnect();

private:
    QComboBox* Box() const;
    void ConnectEditor();

    TComboBox* FControl;
    QtComboItemDelegate* FDelegate; // owned by the widget
    std::vector<QMetaObject::Connection> FConnections;
};
