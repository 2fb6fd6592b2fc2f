#pragma once
// The non-visual component that carries the product's identity (company, card name, how to
// call support) and, once, at the first idle moment of the message loop, builds what every
// settings program of the kit shares: the header line across the main window, the help and
// support windows and, when the page can word installed cards, the card-list window with its
// command in the "&File" menu. A 100 ms timer then opens the help window by itself.
//
// Owns nothing that it builds: the main window owns the header line and the windows, the
// "&File" menu item the card-list command. Owns its hidden timer window.

#include "SetupCtrlsTypes.h"
#include "base/TComponent.h"
#include "system/SystemCalls.h"

#include <QByteArray>

class TForm;
class TLabel;
class THelpForm;
class TPCIForm;
class TTechForm;

class TSetupSupporter : public TComponent {
    Q_OBJECT
    // A layout's text shown in the support window, in the user's language.
    Q_CLASSINFO("ShownTexts", "CallHow")
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    Q_PROPERTY(quint8 Channels READ Channels WRITE SetChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE SetbSeries)
    Q_PROPERTY(TNotifyEvent OnBeginCalib READ GetOnBeginCalib WRITE SetOnBeginCalib)
    Q_PROPERTY(TPCIEvent OnGetCardString READ GetOnGetCardString WRITE SetOnGetCardString)
    Q_PROPERTY(TCalibEvent OnGetCalibString READ GetOnGetCalibString WRITE SetOnGetCalibString)
    Q_PROPERTY(TNotifyEvent OnStopButtonClick READ GetOnStopButtonClick WRITE SetOnStopButtonClick)
    Q_PROPERTY(
        TNotifyEvent OnStartButtonClick READ GetOnStartButtonClick WRITE SetOnStartButtonClick)

public:
    explicit TSetupSupporter(TComponent* AOwner);
    // Stops the timer and frees the hidden window; what the build made stays with its owners.
    ~TSetupSupporter() override;

    // The published values. A layout leaves out a value equal to its stored default: none
    // for the texts, False for UseCardNameB, MultiPort and ChangeButtons, 8 for Channels,
    // True for bSeries. So a layout without ChangeButtons leaves it at True, its value after
    // construction.
    const QString& CompanyName() const { return FCompanyName; }
    void SetCompanyName(const QString& Value) { FCompanyName = Value; }
    const QString& CardNameA() const { return FCardNameA; }
    void SetCardNameA(const QString& Value) { FCardNameA = Value; }
    const QString& CardNameB() const { return FCardNameB; }
    void SetCardNameB(const QString& Value) { FCardNameB = Value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool Value) { FUseCardNameB = Value; }
    const QString& CallHow() const { return FCallHow; }
    void SetCallHow(const QString& Value) { FCallHow = Value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool Value) { FMultiPort = Value; }
    // Calibration settings: stored with a layout, read by nothing else.
    quint8 Channels() const { return FChannels; }
    void SetChannels(quint8 Value) { FChannels = Value; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool Value) { FChangeButtons = Value; }
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool Value) { FbSeries = Value; }

    // Calibration events: stored, never called.
    TNotifyEvent OnBeginCalib;
    TCalibEvent OnGetCalibString;
    TNotifyEvent OnStopButtonClick;
    TNotifyEvent OnStartButtonClick;
    // The text line of one installed card; assigned, it also makes the card list exist.
    TPCIEvent OnGetCardString;

    // CardNameB when UseCardNameB, else CardNameA.
    QString CardName() const;
    // The help window's text as RTF, naming CardName, in the user's language.
    QByteArray HelpText(const QString& CardName) const;
    // The support window's two paragraphs, in the user's language.
    QString SupportText() const;
    // The card-list command's caption, "Display KP4-SS-30 Cards Installed" in English.
    static QString CardListCommand(const QString& CardName);

    // The one-shot idle handler that the main window installs: clears the idle event of
    // Sender (the application), then builds. Leaves Done as it is.
    void AppIdle(TObject* Sender, bool& Done);
    // Builds the header line, the windows and the card-list command on the application's
    // main window; once. Without a main window there is nothing to build on.
    void BuildWindows();
    // The card-list command: shows the card-list window.
    void DisplayPCIClick(TObject* Sender);
    // The Close buttons: hides the window that holds Sender, a control.
    void CloseButtonClick(TObject* Sender);

    // What the build made; none before it (and PCIForm none without OnGetCardString).
    THelpForm* HelpForm = nullptr;
    TTechForm* TechForm = nullptr;
    TPCIForm* PCIForm = nullptr;
    TLabel* HeaderLabel() const { return FHeaderLabel; }

    TNotifyEvent GetOnBeginCalib() const { return OnBeginCalib; }
    void SetOnBeginCalib(TNotifyEvent Value) { OnBeginCalib = std::move(Value); }
    TPCIEvent GetOnGetCardString() const { return OnGetCardString; }
    void SetOnGetCardString(TPCIEvent Value) { OnGetCardString = std::move(Value); }
    TCalibEvent GetOnGetCalibString() const { return OnGetCalibString; }
    void SetOnGetCalibString(TCalibEvent Value) { OnGetCalibString = std::move(Value); }
    TNotifyEvent GetOnStopButtonClick() const { return OnStopButtonClick; }
    void SetOnStopButtonClick(TNotifyEvent Value) { OnStopButtonClick = std::move(Value); }
    TNotifyEvent GetOnStartButtonClick() const { return OnStartButtonClick; }
    void SetOnStartButtonClick(TNotifyEvent Value) { OnStartButtonClick = std::move(Value); }

protected:
    // Forgets a window or the header line that its owner destroyed.
    void Notification(TComponent* AComponent, bool Removing) override;

private:
    // The hidden window's procedure: a timer message runs TimerTick.
    void WndProc(TMessage& Message);
    // Stops the timer, and starts it again while the help window is pending.
    void UpdateTimer();
    // Shows the pending help window, once.
    void TimerTick();
    TNotifyEvent CloseButtonHandler();
    void CreateHeaderLabel(TForm& MainWindow);
    // Names the main window's board pictures after the card, for assistive technology.
    static void NameBoardPictures(const TForm& MainWindow, const QString& CardName);
    void AddCardListCommand(TForm& MainWindow, const QString& CardName);
    QString HeaderText(const QString& CardName, bool CardFound) const;

    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    quint8 FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;

    bool FHelpPending = false;
    bool FBuilt = false;
    HWND FWindowHandle = nullptr;
    TLabel* FHeaderLabel = nullptr;
};
