#pragma once
// A text box in a native window that shows formatted text: fonts, sizes, colours and bold as
// the rich text gives them. A memo in everything else, as in the classic design: Lines holds
// the shown text as plain lines, and setting Lines from code shows them unformatted.
// LoadRichText reads RTF. The window is the widget set's (WSRichEdit).

#include "controls/TMemo.h"

#include <QByteArray>

class WSRichEdit;

class TRichEdit : public TMemo {
    Q_OBJECT
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    explicit TRichEdit(TComponent* AOwner);

    // Shows the RTF text with its formatting; Lines then holds its paragraphs as plain text.
    // Text that cannot be read raises EParserError naming the byte, and the box keeps what it
    // showed before.
    void LoadRichText(const QByteArray& Rtf);

    // bsSingle draws a sunken frame around the text; bsNone none.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

protected:
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override;
    void PushStateToHandle() override;

private:
    WSRichEdit* FRichEdit = nullptr; // the handle, as a rich-text box's
    TBorderStyle FBorderStyle = bsSingle;
};
