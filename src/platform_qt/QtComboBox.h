#pragma once
// The Qt widget set's combo box: a QComboBox. The control pushes its items, selection, style and
// row height here; the widget reports back what the user does. QComboBox's "activated" signal
// fires only for a choice by the user (list, keys, wheel), never for a change made from code,
// so no flag is needed to tell the two apart. Changes made from here are not echoed back.

#include "QtWinControl.h"
#include "ws/WSComboBox.h"

#include <QMetaObject>
#include <QStringList>
#include <vector>

class QComboBox;
class TComboBox;
class QtComboItemDelegate;

class QtComboBox : public QtWinControl, public WSComboBox {
public:
    explicit QtComboBox(TComboBox* Control);
    ~QtComboBox() override;

    void SetEditable(bool Editable) override;
    void SetItems(const QStringList& Items, int Index) override;
    void SetItemIndex(int Index) override;
    void SetItemHeight(int Height) override;
    void SetDropDownCount(int Count) override;
    void SetText(const QString& Text) override;
    QString EditText() const override;
    // The window's background and the field in the control's colour.
    void SetColor(TColor Color, bool Opaque) override;
    void SetFont(const TFont& Font) override;
    void SetTabStop(bool TabStop) override;
    int WidthForTranslatedText() const override;

private:
    QComboBox* Box() const;
    void ConnectEditor();

    TComboBox* FControl;
    bool FTranslated = false;
    QtComboItemDelegate* FDelegate; // owned by the widget
    std::vector<QMetaObject::Connection> FConnections;
};
