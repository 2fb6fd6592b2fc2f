#pragma once
// The Qt widget set's memo: a QPlainTextEdit. Tab moves the focus on, as in any form. A
// read-only memo leaves Enter to the form, so that the default button takes it; an editable
// one keeps it for a new line. Esc always goes to the form's cancel button.

#include "QtWinControl.h"
#include "ws/WSMemo.h"

#include <QMetaObject>

class QPlainTextEdit;
class TMemo;

class QtMemo : public QtWinControl, public WSMemo {
public:
    explicit QtMemo(TMemo* Memo);
    ~QtMemo() override;

    void SetText(const QString& Text) override;
    void SetColor(TColor Color, bool Opaque) override;
    void SetFont(const TFont& Font) override;
    void SetTabStop(bool TabStop) override;
    void SetReadOnly(bool ReadOnly) override;
    void SetScrollBars(TScrollStyle ScrollBars) override;
    void SetWordWrap(bool WordWrap) override;

private:
    QPlainTextEdit* Edit() const;
    void SizeBeforeShowing();

    QMetaObject::Connection FEdited;
};
