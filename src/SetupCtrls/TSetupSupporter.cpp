#include "TSetupSupporter.h"

#include "TBoardImage.h"
#include "THelpForm.h"
#include "TPCIForm.h"
#include "TTechForm.h"
#include "controls/TLabel.h"
#include "controls/TMainMenu.h"
#include "system/Exception.h"
#include "system/TApplication.h"

#include <QPointer>

namespace {

constexpr std::uintptr_t kHelpTimer = 1;
constexpr unsigned kHelpDelayMs = 100;

// A name as RTF text: the RTF's own marks escaped, so that a name shows as written; letters
// beyond ASCII as code page 1252 bytes where Latin-1 and 1252 agree, else as Unicode.
QByteArray RtfText(const QString& Text) {
    QByteArray rtf;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x7F) {
            rtf += static_cast<char>(u);
        } else if (u >= 0xA0 && u <= 0xFF) {
            rtf += "\\'" + QByteArray::number(u, 16);
        } else {
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return rtf;
}

} // namespace

TSetupSupporter::TSetupSupporter(TComponent* AOwner)
    : TComponent(AOwner),
      FWindowHandle(AllocateHWnd([this](TMessage& Message) { WndProc(Message); })) {}

TSetupSupporter::~TSetupSupporter() {
    KillTimer(FWindowHandle, kHelpTimer);
    DeallocateHWnd(FWindowHandle);
}

void TSetupSupporter::Notification(TComponent* AComponent, bool Removing) {
    TComponent::Notification(AComponent, Removing);
    if (!Removing) {
        return;
    }
    if (AComponent == FHeaderLabel) {
        FHeaderLabel = nullptr;
    } else if (AComponent == HelpForm) {
        HelpForm = nullptr;
    } else if (AComponent == TechForm) {
        TechForm = nullptr;
    } else if (AComponent == PCIForm) {
        PCIForm = nullptr;
    }
}

QString TSetupSupporter::CardName() const {
    return FUseCardNameB ? FCardNameB : FCardNameA;
}

QByteArray TSetupSupporter::HelpText(const QString& CardName) const {
    const QByteArray card = RtfText(CardName);
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    rtf += RtfText(FCompanyName) + ' ' + card;
    if (FbSeries) {
        rtf += " Series";
    }
    rtf += " Settings Program}\\par\\par\\fs24\r\n";
    rtf += "This program will help you configure the option jumpers and settings associated with "
           "this product. You should have the product in-hand when first using this "
           "program.\\par\\par\r\n";
    rtf += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
           "switches.\\par\\par\r\n";
    rtf += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on "
           "standard and optional features of the product family.\\par\\par\r\n";
    rtf += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that "
           "require actually controlling the hardware device. Run this settings program again "
           "once the card is installed. ";
    rtf += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
           "program, then perform the {\\cf3 calibration circles}.\\par\\par\r\n";
    rtf += "Mouse over the highlight circles to see configuration or information popups for "
           "{\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle "
           "to make its popup remain on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you "
           "desire.\\par\\par\r\n";
    if (FMultiPort) {
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  "
               "the configuration options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for "
               "each group of options on your device.\\par\\par\r\n";
    }
    if (OnGetCardString) {
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card +
               " Cards Installed\" under the File menu.\\par\\par\r\n";
    }
    rtf += "}";
    return rtf;
}

QString TSetupSupporter::SupportText() const {
    return QStringLiteral("There are several ways to get technical support. First and fastest "
                          "is to skim the relevant sections of the manual. However, some "
                          "questions require personal assistance, and ") +
           FCompanyName + QStringLiteral(" stands ready to provide that help. You can call us ") +
           FCallHow + QStringLiteral(" for any of your product questions.") +
           QStringLiteral("\r\n\r\nIn order to provide the best and fastest support possible, "
                          "we ask that you be at your computer when you call, and have the ") +
           FCompanyName + QStringLiteral(" product manual and Software Master CD at hand.");
}

QString TSetupSupporter::HeaderText(const QString& CardName, bool CardFound) const {
    if (CardFound) {
        return CardName + (FbSeries ? QStringLiteral(" Series") : QString()) +
               QStringLiteral(" Settings Program");
    }
    return QStringLiteral("No ") + CardName +
           (FbSeries ? QStringLiteral(" Series Card") : QString()) + QStringLiteral(" Found");
}

void TSetupSupporter::AppIdle(TObject* Sender, bool& /*Done*/) {
    if (auto* application = qobject_cast<TApplication*>(Sender)) {
        application->OnIdle = nullptr;
    }
    BuildWindows();
}

void TSetupSupporter::BuildWindows() {
    TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
    if (FBuilt || main == nullptr) {
        return;
    }
    FBuilt = true;
    const QString cardName = CardName();
    NameBoardPictures(*main, cardName);
    CreateHeaderLabel(*main);
    HelpForm = THelpForm::Build(main, HelpText(cardName));
    TechForm = TTechForm::Build(main, SupportText(), CloseButtonHandler());
    bool cardFound = true;
    // A copy: the page's handler may change the event while the list is filled.
    if (const TPCIEvent getCardString = OnGetCardString) {
        AddCardListCommand(*main, cardName);
        PCIForm = TPCIForm::Build(main, cardName, CloseButtonHandler());
        // The page's handler may destroy the card-list window, the header line or the whole
        // main window with this supporter; the build goes on only with what is left.
        const QPointer<TSetupSupporter> self(this);
        cardFound = PCIForm->FillCardList(getCardString, this);
        if (!self) {
            return;
        }
    }
    if (FHeaderLabel != nullptr) {
        FHeaderLabel->SetCaption(HeaderText(cardName, cardFound));
    }
    FHelpPending = true;
    UpdateTimer();
}

void TSetupSupporter::NameBoardPictures(const TForm& MainWindow, const QString& CardName) {
    for (int i = 0; i < MainWindow.ControlCount(); ++i) {
        if (auto* board = qobject_cast<TBoardImage*>(MainWindow.Controls(i))) {
            board->SetPictureName(CardName);
        }
    }
}

// The buttons belong to the windows, which may outlive this supporter; then they do nothing.
TNotifyEvent TSetupSupporter::CloseButtonHandler() {
    return [self = QPointer<TSetupSupporter>(this)](TObject* Sender) {
        if (self) {
            self->CloseButtonClick(Sender);
        }
    };
}

void TSetupSupporter::CreateHeaderLabel(TForm& MainWindow) {
    FHeaderLabel = new TLabel(&MainWindow);
    FHeaderLabel->SetName(QStringLiteral("HeaderLabel"));
    // Named at run time, a label shows its name; the line stays empty until its text is known,
    // also when the build stops before that.
    FHeaderLabel->SetCaption(QString());
    FHeaderLabel->SetParent(&MainWindow);
    FHeaderLabel->SetAlign(alTop);
    FHeaderLabel->SetAlignment(taCenter);
    FHeaderLabel->Font()->SetName(QStringLiteral("Tahoma"));
    FHeaderLabel->Font()->SetSize(18);
    FHeaderLabel->Font()->SetStyle(TFontStyles(fsBold));
    FHeaderLabel->Font()->SetColor(clBlack);
}

// Only a top-level "&File" spelled exactly so takes the command; without one the card list
// is still built, reachable only through the window that opens at once.
void TSetupSupporter::AddCardListCommand(TForm& MainWindow, const QString& CardName) {
    if (MainWindow.Menu() == nullptr) {
        return;
    }
    TMenuItem* file = MainWindow.Menu()->Items()->FindExact(QStringLiteral("&File"));
    if (file == nullptr) {
        return;
    }
    auto* command = new TMenuItem(file);
    command->SetName(QStringLiteral("DisplayPCI"));
    command->SetCaption(QStringLiteral("Display ") + CardName + QStringLiteral(" Cards Installed"));
    command->OnClick = [self = QPointer<TSetupSupporter>(this)](TObject* Sender) {
        if (self) {
            self->DisplayPCIClick(Sender);
        }
    };
    file->Insert(0, command);
}

void TSetupSupporter::DisplayPCIClick(TObject* /*Sender*/) {
    if (PCIForm != nullptr) {
        PCIForm->Show();
        PCIForm->BringToFront();
    }
}

void TSetupSupporter::CloseButtonClick(TObject* Sender) {
    auto* control = qobject_cast<TControl*>(Sender);
    if (control == nullptr) {
        throw EInvalidOperation(QStringLiteral("A Close button click needs the button as sender"));
    }
    if (TWinControl* window = control->Parent()) {
        window->Hide();
    }
}

void TSetupSupporter::WndProc(TMessage& Message) {
    if (Message.Msg != WM_TIMER) {
        Message.Result = DefWindowProc(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    try {
        TimerTick();
    } catch (const std::exception& e) {
        Application->HandleException(this, e);
    }
}

void TSetupSupporter::UpdateTimer() {
    KillTimer(FWindowHandle, kHelpTimer);
    if (FHelpPending && SetTimer(FWindowHandle, kHelpTimer, kHelpDelayMs) == 0) {
        throw EOutOfResources(QStringLiteral("Not enough timers available"));
    }
}

void TSetupSupporter::TimerTick() {
    if (!FHelpPending) {
        return;
    }
    // The timer stops before the window is shown: showing it may fail, and the failure is
    // reported once, not at every tick.
    FHelpPending = false;
    UpdateTimer();
    if (HelpForm != nullptr) {
        HelpForm->Show();
        HelpForm->BringToFront();
    }
}
