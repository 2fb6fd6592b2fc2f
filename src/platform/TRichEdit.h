#pragma once
// A text box in a native window that shows formatted text: fonts, sizes, colours and bold as
// the rich text gives them. LoadRichText reads RTF; Lines holds the shown text as plain lines,
// and setting Lines from code shows them unformatted. As every edit control, a rich-text box
// that gets a Name at run time while its text still equals its old name shows the new name.
// The window is the back end's (QtRichEdit).
//
// Owns the string list behind Lines.

#include "TStrings.h"
#include "TWinControl.h"

#include <QByteArray>
#include <memory>

class QTextDocument;
class QtRichEdit;

class TRichEdit : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(Vcl::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints)

public:
    explicit TRichEdit(TComponent* AOwner);
    ~TRichEdit() override;

    // Shows the RTF text with its formatting; Lines then holds its paragraphs as plain text.
    // Text that cannot be read raises EParserError naming the byte, and the box keeps what it
    // showed before.
    void LoadRichText(const QByteArray& Rtf);

    TStrings* Lines() const { return FLines.get(); }
    // Copies the strings; the caller keeps its list.
    void SetLines(TStrings* Value);
    // The whole text. Setting it splits it at line breaks (CR LF, LF or CR); a break at the
    // very end starts no further line.
    QString Text() const { return FLines->Text(); }
    void SetText(const QString& Value);
    void SetCaption(const QString& Value) override;

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // bsSingle draws a sunken frame around the text; bsNone none.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);

    // Entry point of the back end: the user changed the text.
    void TextEdited(BackendKey, const QString& Text);

private:
    QtRichEdit* RichEdit() const;
    void LinesChanged();
    // Lines takes the text that the window already shows.
    void TakeShownText(const QString& Text);

    std::unique_ptr<TStrings> FLines;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    TBorderStyle FBorderStyle = bsSingle;
    // Set while Lines takes a text that the window already shows.
    bool FTakingShownText = false;
};
