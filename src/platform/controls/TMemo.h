#pragma once
// A multi-line text box in a native window. Lines is the text, one string per line: setting it
// from code shows it, and the user's edits flow back into it. As every edit control, a memo
// that gets a Name at run time while its text still equals its old name shows the new name,
// which is why code that builds one clears it first. The window is the widget set's (WSMemo).
//
// Owns the string list behind Lines.

#include "base/TStrings.h"
#include "controls/TWinControl.h"

#include <memory>

class WSMemo;

class TMemo : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(Vcl::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TSizeConstraints* Constraints READ Constraints)

public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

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

    // Entry point of the back end: the user changed the text.
    void TextEdited(Badge<WSMemo>, const QString& Text);

protected:
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override;
    void PushStateToHandle() override;
    // Keeps the handle as a text box's; for the kinds that make their own.
    void SetTextBox(WSMemo* TextBox) { FTextBox = TextBox; }
    // Lines takes the text that the window already shows.
    void TakeShownText(const QString& Text);

private:
    void LinesChanged();

    std::unique_ptr<TStrings> FLines;
    WSMemo* FTextBox = nullptr; // the handle, as a text box's
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    // Set while Lines takes a text that the window already shows.
    bool FTakingShownText = false;
};
