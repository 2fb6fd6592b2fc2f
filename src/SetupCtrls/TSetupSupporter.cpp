#include "TSetupSupporter.h"

#include "TBoardImage.h"
#include "THelpForm.h"
#include "TPCIForm.h"
#include "TTechForm.h"
#include "controls/TLabel.h"
#include "controls/TMainMenu.h"
#include "system/Exception.h"
#include "system/TApplication.h"
#include "system/TextCatalog.h"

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

// A translated template as RTF: the template escaped as text, then its placeholders (%1, %2,
// ...) filled in one pass with RTF pieces, which may carry markup. Escaping first keeps a
// translation's own letters and marks text, whatever they are.
template <typename... Pieces>
QByteArray RtfFrom(const QString& Template, const Pieces&... RtfPieces) {
    return QString::fromLatin1(RtfText(Template)).arg(QString::fromLatin1(RtfPieces)...).toLatin1();
}

// The RTF paragraph end that separates the help text's paragraphs by an empty line.
constexpr const char* kParagraphEnd = "\\par\\par\r\n";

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
    const QByteArray company = RtfText(FCompanyName);
    const QByteArray card = RtfText(CardName);
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    //: Title line of the help text; %1 is the maker's name, %2 the card's model name.
    const QString seriesTitle = tr("%1 %2 Series Settings Program");
    //: Title line of the help text; %1 is the maker's name, %2 the card's model name.
    const QString title = tr("%1 %2 Settings Program");
    rtf += RtfFrom(FbSeries ? seriesTitle : title, company, card);
    rtf += "}\\par\\par\\fs24\r\n";
    rtf += RtfText(tr("This program will help you configure the option jumpers and settings "
                      "associated with this product. You should have the product in-hand when "
                      "first using this program."));
    rtf += kParagraphEnd;

    // The highlight circles' colours, as the help text's colour table numbers them.
    const QByteArray yellow = "\\cf1";
    const QByteArray blue = "\\cf2";
    const QByteArray red = "\\cf3";
    const auto bold = [](const QByteArray& Colour, const QString& Text) {
        return "{" + Colour + "\\fs24\\b " + RtfText(Text) + "}";
    };
    const auto coloured = [](const QByteArray& Colour, const QString& Text) {
        return "{" + Colour + " " + RtfText(Text) + "}";
    };
    //: %1 is "Yellow circles", in bold yellow.
    rtf += RtfFrom(tr("%1 provide information on configuring jumpers and switches."),
                   //: The circles on the board photograph that mark jumpers and switches.
                   bold(yellow, tr("Yellow circles")));
    rtf += kParagraphEnd;
    //: %1 is "Blue circles", in bold blue.
    rtf += RtfFrom(tr("%1 are informational only. They provide information on standard and "
                      "optional features of the product family."),
                   //: The circles on the board photograph that mark features.
                   bold(blue, tr("Blue circles")));
    rtf += kParagraphEnd;
    //: %1 is "Red circles" in bold red, %2 "setup circles" in yellow, %3 "calibration
    //: circles" in red.
    rtf += RtfFrom(tr("%1 handle calibration and types of configuration that require actually "
                      "controlling the hardware device. Run this settings program again once the "
                      "card is installed. Repeat the %2 (using the same settings) to configure "
                      "this program, then perform the %3."),
                   //: The circles on the board photograph that mark calibration.
                   bold(red, tr("Red circles")),
                   //: The yellow circles, which mark the settings made on the board.
                   coloured(yellow, tr("setup circles")),
                   //: The red circles, which mark calibration.
                   coloured(red, tr("calibration circles")));
    rtf += kParagraphEnd;
    //: %1 is "setup" in yellow, %2 "features" in blue, %3 "calibration" in red: the three
    //: kinds of popup.
    rtf += RtfFrom(tr("Mouse over the highlight circles to see configuration or information "
                      "popups for %1, %2, and %3. Click a highlight circle to make its popup "
                      "remain on-screen. You can have all or as many of these popups onscreen at "
                      "the same time as you desire."),
                   //: The kind of popup that the yellow circles open.
                   coloured(yellow, tr("setup")),
                   //: The kind of popup that the blue circles open.
                   coloured(blue, tr("features")),
                   //: The kind of popup that the red circles open.
                   coloured(red, tr("calibration")));
    rtf += kParagraphEnd;
    if (FMultiPort) {
        //: %1 is "Note:" in large bold type, %2 an em dash. An option group is the set of
        //: jumpers of one port.
        rtf += RtfFrom(tr("%1 Make sure to set the jumpers for each option group %2 the "
                          "configuration options for each port are handled identically; this "
                          "program only shows the setup once, but you need to perform this setup "
                          "for each group of options on your device."),
                       //: Lead word of the note paragraph, in large bold type.
                       "{\\fs32\\b " + RtfText(tr("Note:")) + "}", QByteArray("\\emdash "));
        rtf += kParagraphEnd;
    }
    if (OnGetCardString) {
        //: %1 is the card's model name, %2 the card-list command of the File menu ("Display
        //: ... Cards Installed"). "File" is the menu captioned "&File".
        rtf += RtfFrom(tr("To see a list of %1 cards installed, click \"%2\" under the File menu."),
                       card, RtfText(CardListCommand(CardName)));
        rtf += kParagraphEnd;
    }
    rtf += "}";
    return rtf;
}

QString TSetupSupporter::SupportText() const {
    //: %1 is the maker's name; %2 says when and at which number support can be called, e.g.
    //: "between 8 am and 5 pm Pacific Time at 1-800-555-0147".
    const QString help = tr("There are several ways to get technical support. First and fastest "
                            "is to skim the relevant sections of the manual. However, some "
                            "questions require personal assistance, and %1 stands ready to "
                            "provide that help. You can call us %2 for any of your product "
                            "questions.");
    //: %1 is the maker's name.
    const QString prepare = tr("In order to provide the best and fastest support possible, we ask "
                               "that you be at your computer when you call, and have the %1 "
                               "product manual and Software Master CD at hand.");
    return help.arg(FCompanyName, TextCatalog::Shown(FCallHow)) + QStringLiteral("\r\n\r\n") +
           prepare.arg(FCompanyName);
}

QString TSetupSupporter::CardListCommand(const QString& CardName) {
    //: Command of the File menu that shows the card-list window; %1 is the card's model name.
    return tr("Display %1 Cards Installed").arg(CardName);
}

QString TSetupSupporter::HeaderText(const QString& CardName, bool CardFound) const {
    // The templates are chosen whole, so that a language may order its words as it needs.
    if (CardFound) {
        //: Header line across the main window; %1 is the card's model name.
        const QString series = tr("%1 Series Settings Program");
        //: Header line across the main window; %1 is the card's model name.
        const QString single = tr("%1 Settings Program");
        return (FbSeries ? series : single).arg(CardName);
    }
    //: Header line when the driver reports no card; %1 is the card's model name.
    const QString series = tr("No %1 Series Card Found");
    //: Header line when the driver reports no card; %1 is the card's model name.
    const QString single = tr("No %1 Found");
    return (FbSeries ? series : single).arg(CardName);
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
    // Shown as composed: the command is found by its name, never by its caption.
    command->SetCaption(CardListCommand(CardName));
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
