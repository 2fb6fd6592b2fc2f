#include "TPopupForm.h"

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "controls/TStatusPanels.h"
#include "system/SystemCalls.h"
#include "system/TApplication.h"
#include "system/TScreen.h"
#include "system/TextCatalog.h"

namespace {
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kStatusHeight = 19;
// The buttons' row and the status strip below the text box, with the gaps around them.
constexpr int kBelowText = 51;
// The text box's height in a window without a panel, as a new panel's MemoHeight.
constexpr int kPlainTextHeight = 58;
// The least outer size of the window, also the width of one without a panel.
constexpr int kLeastWidth = 194;
constexpr int kLeastHeight = 122;
// The outer height of a window without a panel.
constexpr int kPlainHeight = 141;
// A window without a panel stands this far below the board's bottom edge.
constexpr int kGapBelowBoard = 38;
} // namespace

TPopupForm::TPopupForm(TBoardHighlight* AHighlight) : TForm(AHighlight), FHighlight(AHighlight) {}

void TPopupForm::PrepareFirstPopup() {
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        // A form's own font, which its controls take.
        PrepareFirstControls(TFont());
    }
}

void TPopupForm::Open() {
    SetBorderStyle(bsSizeToolWin);
    SetFormStyle(fsStayOnTop);

    TRadioPanel* panel = FHighlight->RadioPanel();
    int textHeight = kPlainTextHeight;
    int layoutLeft = 0;
    int layoutTop = 0;
    if (panel != nullptr) {
        textHeight = panel->MemoHeight();
        OnActivate = panel->OnActivate;
        OnDeactivate = panel->OnDeactivate;
        layoutLeft = panel->Left();
        layoutTop = panel->Top();
        AdoptPanel(*panel, textHeight);
    } else {
        SetBounds(Left(), Top(), kLeastWidth, kPlainHeight);
    }
    SetCaption(FHighlight->DisplayTitle());
    SetBounds(Left(), Top(), std::max(kLeastWidth, Width()), std::max(kLeastHeight, Height()));
    Constraints()->SetMinWidth(Width());
    Constraints()->SetMinHeight(Height());
    SetTag(static_cast<int>(FHighlight->HighlightType()));
    SetPosition(poDesigned);

    // On a board image the panel keeps its place relative to the board as the layout had it,
    // wherever the board has moved since.
    const TWinControl* board = FHighlight->Parent();
    int left = 0;
    int top = 0;
    if (board != nullptr && panel != nullptr && FHighlight->OnBoardImage()) {
        const auto* image = static_cast<const TBoardImage*>(board);
        left = image->Left() - (image->LayoutLeft() - layoutLeft);
        top = image->Top() - (image->LayoutTop() - layoutTop);
    } else if (board != nullptr && panel != nullptr) {
        left = board->Left();
        top = board->Top();
    } else if (board != nullptr) {
        left = board->Left();
        top = board->Top() + board->Height() + kGapBelowBoard;
    }
    // These are places in the main window's client area, taken as places on its monitor.
    const TMonitor monitor = PageMonitor();
    SetBounds(monitor.Left() + left, monitor.Top() + top, Width(), Height());

    OnClose = [h = FHighlight](TObject* Sender, TCloseAction& Action) {
        h->PopupClosed(Sender, Action);
    };
    CreateContent(textHeight, panel != nullptr ? panel->Lines() : nullptr);
    MoveOntoScreen();

    Show();
    if (panel != nullptr) {
        panel->SetFocus();
    } else {
        DoneButton()->SetFocus();
    }
}

// The panel is shown only once it is in this form, which is still hidden: it never appears on
// the main window, and nothing under the mouse changes there.
void TPopupForm::AdoptPanel(TRadioPanel& Panel, int TextHeight) {
    Panel.SetBounds(0, 0, Panel.Width(), Panel.Height());
    SetClientWidth(Panel.Width());
    SetClientHeight(Panel.Height() + TextHeight + kBelowText);
    Panel.SetParent(this);
    Panel.Show();
    Panel.SetAnchors(Panel.FinalAnchors());
    Panel.SetInPopup(true);
}

TButton* TPopupForm::MakeButton(const QString& Name, const QString& Caption, int Left, int Top,
                                TAnchors Anchors) {
    auto* button = new TButton(this);
    button->SetName(Name);
    button->SetBounds(Left, Top, kButtonWidth, kButtonHeight);
    button->SetAnchors(Anchors);
    button->SetCaption(Caption);
    button->SetParent(this);
    return button;
}

void TPopupForm::CreateContent(int TextHeight, const TStrings* Lines) {
    const int cw = ClientWidth();
    const int ch = ClientHeight();

    PopupStatus = new TStatusBar(this);
    PopupStatus->SetName(QStringLiteral("PopupStatus"));
    PopupStatus->SetAlign(alNone);
    PopupStatus->SetBounds(0, ch - kStatusHeight, cw, kStatusHeight);
    PopupStatus->SetAnchors(TAnchors(akLeft) | akRight | akBottom);
    PopupStatus->Panels()->Add()->SetBevel(pbNone);
    PopupStatus->SetParent(this);

    const int buttonTop = ch - kStatusHeight - kButtonHeight;
    const char* const context = staticMetaObject.className();
    //: Button of a place's popup window: opens the previous place of the same kind.
    const QString previous = TextCatalog::Noted(context, QT_TR_NOOP("Previous"));
    //: Button of a place's popup window: opens the next place of the same kind.
    const QString next = TextCatalog::Noted(context, QT_TR_NOOP("Next"));
    //: Button of a place's popup window: closes the popup ("finished"), it sets nothing.
    const QString done = TextCatalog::Noted(context, QT_TR_NOOP("Done"));
    FPreviousButton = MakeButton(QStringLiteral("PreviousButton"), previous, 6, buttonTop,
                                 TAnchors(akLeft) | akBottom);
    FPreviousButton->OnClick = [h = FHighlight](TObject* Sender) { h->PreviousClick(Sender); };
    FNextButton = MakeButton(QStringLiteral("NextButton"), next, Div(cw - kButtonWidth, 2),
                             buttonTop, TAnchors(akBottom));
    FNextButton->OnClick = [h = FHighlight](TObject* Sender) { h->NextClick(Sender); };
    FDoneButton = MakeButton(QStringLiteral("DoneButton"), done, cw - 64, buttonTop,
                             TAnchors(akRight) | akBottom);
    FDoneButton->OnClick = [h = FHighlight](TObject* Sender) { h->DoneClick(Sender); };

    FStatusMemo = new TMemo(this);
    FStatusMemo->SetName(QStringLiteral("StatusMemo"));
    FStatusMemo->SetBounds(6, ch - 50 - TextHeight, cw - 12, TextHeight);
    FStatusMemo->SetAnchors(TAnchors(akLeft) | akTop | akRight | akBottom);
    FStatusMemo->SetReadOnly(true);
    FStatusMemo->SetScrollBars(ssVertical);
    FStatusMemo->Lines()->Clear();
    if (Lines != nullptr) {
        FStatusMemo->Lines()->Assign(*Lines);
    }
    FStatusMemo->SetParent(this);
}

TMonitor TPopupForm::PageMonitor() const {
    if (const TForm* page = GetParentForm(FHighlight)) {
        return page->Monitor();
    }
    if (Application != nullptr && Application->MainForm() != nullptr) {
        return Application->MainForm()->Monitor();
    }
    return Screen->PrimaryMonitor();
}

void TPopupForm::MoveOntoScreen() {
    const TRect area = PageMonitor().BoundsRect;
    int left = Left();
    int top = Top();
    if (left < area.Left) {
        left = area.Left;
    } else if (left + Width() > area.Right) {
        left = area.Right - Width();
    }
    if (top < area.Top) {
        top = area.Top;
    } else if (top + Height() > area.Bottom) {
        top = area.Bottom - Height();
    }
    SetBounds(left, top, Width(), Height());
}

bool TPopupForm::CursorInside() const {
    TPoint cursor;
    GetCursorPos(&cursor);
    return PtInRect(BoundsRect(), cursor);
}

void TPopupForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ACTIVATE:
        // The whole group follows; the form's own bookkeeping has been done by then.
        if (FHighlight != nullptr) {
            FHighlight->SetPopupActive((Message.WParam & 0xFFFF) != WA_INACTIVE, true);
        }
        Message.Result = 0;
        return;
    case CM_MOUSELEAVE:
        if (FCloseOnLeave && !CursorInside()) {
            Close();
            return;
        }
        break;
    default:
        break;
    }
    TForm::WndProc(Message);
}
