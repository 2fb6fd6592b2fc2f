#include "THelpForm.h"

#include "FitToControls.h"
#include "SetupCtrlsTypes.h"
#include "TBoardImage.h"
#include "system/TApplication.h"
#include "system/TScreen.h"
#include "system/TextCatalog.h"

namespace {
constexpr int kTextWidth = 305;
constexpr TColor kTextBackground = 0xDDDDDD; // RGB (221, 221, 221)
constexpr int kButtonWidth = 173;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 105;
// Room below the Start button.
constexpr int kBottomMargin = 8;
// The screen on which the window keeps its built size; larger ones enlarge it in proportion.
constexpr double kBaseScreenWidth = 800.0;
constexpr double kBaseScreenHeight = 450.0;
} // namespace

THelpForm::THelpForm(TComponent* AOwner) : TForm(AOwner) {}

THelpForm* THelpForm::Build(TForm* MainWindow, const QByteArray& HelpText) {
    auto* form = new THelpForm(MainWindow);
    form->SetName(QStringLiteral("HelpForm"));
    //: Title of the help window.
    form->SetCaption(TextCatalog::Noted(staticMetaObject.className(),
                                        QT_TR_NOOP("Instructions for Settings utility")));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poMainFormCenter);
    form->CreateControls(HelpText);
    return form;
}

void THelpForm::CreateControls(const QByteArray& HelpText) {
    HelpLabel = new TLabel(this);
    HelpLabel->SetName(QStringLiteral("HelpLabel"));
    HelpLabel->SetParent(this);
    HelpLabel->SetAlign(alTop);
    HelpLabel->SetAlignment(taCenter);
    //: Heading of the help window; the same words as the Help menu's command.
    HelpLabel->SetCaption(
        TextCatalog::Noted(staticMetaObject.className(), QT_TR_NOOP("How to use this program")));
    HelpLabel->Font()->SetName(QStringLiteral("Verdana"));
    HelpLabel->Font()->SetSize(12);
    HelpLabel->Font()->SetStyle(TFontStyles(fsBold));

    HelpRich = new TRichEdit(this);
    HelpRich->SetName(QStringLiteral("HelpRich"));
    HelpRich->SetParent(this);
    HelpRich->SetBounds(0, 24, kTextWidth, 73);
    HelpRich->SetReadOnly(true);
    HelpRich->SetScrollBars(ssVertical);
    HelpRich->SetColor(kTextBackground);
    HelpRich->LoadRichText(HelpText);

    StartButton = new TButton(this);
    StartButton->SetName(QStringLiteral("StartButton"));
    StartButton->SetParent(this);
    // Centred once the window's width is known.
    StartButton->SetBounds(0, kButtonTop, kButtonWidth, kButtonHeight);
    StartButton->SetDefault(true);
    StartButton->SetCancel(true);
    //: Button of the help window: closes it and opens the first place's popup on the board.
    StartButton->SetCaption(TextCatalog::Noted(staticMetaObject.className(), QT_TR_NOOP("Start")));
    StartButton->SetTabOrder(0);
    StartButton->OnClick = [this](TObject* Sender) { StartButtonClick(Sender); };

    SetClientWidth(HelpRich->Width());
    FitClientToControls(*this);
    SetClientHeight(ClientHeight() + kBottomMargin);

    HelpRich->SetAnchors(TAnchors(akLeft) | akTop | akRight | akBottom);
    StartButton->SetLeft(Div(ClientWidth() - StartButton->Width(), 2));
    StartButton->SetAnchors(TAnchors(akBottom));
    EnlargeForScreen();
}

// Measured on the monitor of the main window, on which the window opens. The anchors move
// and stretch the controls with the client area.
void THelpForm::EnlargeForScreen() {
    const auto* main = qobject_cast<const TForm*>(Owner());
    const TMonitor monitor = main != nullptr ? main->Monitor() : Screen->PrimaryMonitor();
    const double scale = std::max(
        1.0, std::min(monitor.Height() / kBaseScreenHeight, monitor.Width() / kBaseScreenWidth));
    SetClientWidth(Round(ClientWidth() * scale));
    SetClientHeight(Round(ClientHeight() * scale));
}

void THelpForm::StartButtonClick(TObject* /*Sender*/) {
    Hide();
    TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
    if (main == nullptr) {
        return;
    }
    for (int i = 0; i < main->ControlCount(); ++i) {
        if (auto* board = qobject_cast<TBoardImage*>(main->Controls(i))) {
            board->Perform(WM_SHOWFIRST, 0, 0);
            return;
        }
    }
}
