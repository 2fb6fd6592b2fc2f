/*
 * Builds the technical-support window. Build creates it under the main window, titles it and
 * passes the text and close handler to CreateControls. CreateControls places a read-only memo and
 * a Close button, fits the client area to them, and only then sets anchors.
 */
#include "TTechForm.h"

#include "FitToControls.h"
#include "system/TextCatalog.h"

namespace {
constexpr int kButtonWidth = 73;
} // namespace

TTechForm::TTechForm(TComponent* AOwner) : TForm(AOwner) {}

TTechForm* TTechForm::Build(TForm* MainWindow, const QString& Text, TNotifyEvent CloseClick) {
    auto* form = new TTechForm(MainWindow);
    form->SetName(QStringLiteral("TechForm"));
    //: Title of the window that tells how to reach the maker's support.
    form->SetCaption(
        TextCatalog::Noted(staticMetaObject.className(), QT_TR_NOOP("Technical Support")));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDefaultPosOnly);
    form->CreateControls(Text, std::move(CloseClick));
    return form;
}

void TTechForm::CreateControls(const QString& Text, TNotifyEvent CloseClick) {
    TechMemo = new TMemo(this);
    TechMemo->SetName(QStringLiteral("TechMemo"));
    TechMemo->SetParent(this);
    TechMemo->SetBounds(8, 8, 305, 89);
    TechMemo->SetReadOnly(true);
    TechMemo->SetScrollBars(ssVertical);
    TechMemo->SetWordWrap(true);
    TechMemo->SetText(Text);

    CloseButton = new TButton(this);
    CloseButton->SetName(QStringLiteral("CloseButton"));
    CloseButton->SetParent(this);
    CloseButton->SetBounds(165, 105, kButtonWidth, 25);
    // With Cancel set, Esc presses this button, so it runs CloseClick just as a click does.
    CloseButton->SetCancel(true);
    //: Button that closes (hides) the support window.
    CloseButton->SetCaption(TextCatalog::Noted(staticMetaObject.className(), QT_TR_NOOP("Close")));
    CloseButton->SetTabOrder(0);
    CloseButton->OnClick = std::move(CloseClick);

    // Anchors are set only after this fit, so that the fit's change of client size does not
    // stretch the memo or move the button.
    FitClientToControls(*this);

    TechMemo->SetAnchors(TAnchors(akLeft) | akTop | akRight | akBottom);
    // Centres the button: a client 321 wide gives (321 − 73) / 2 = 124.
    CloseButton->SetLeft(Div(ClientWidth() - kButtonWidth, 2));
    // Anchored only to the bottom, the button keeps its distance to the bottom edge and is never
    // stretched.
    CloseButton->SetAnchors(TAnchors(akBottom));
}
