#pragma once
// The main window: the board photograph with its highlight circles, their content panels, the
// menu and the setup supporter. Everything on it comes from its stored layout, compiled into
// the program.

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TThreeJumper.h"
#include "controls/TComboBox.h"
#include "controls/TForm.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TMainMenu.h"
#include "controls/TMenuItem.h"

#include <cstddef>

class TMainForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TMainMenu* MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(TMenuItem* File1 MEMBER File1)
    Q_PROPERTY(TMenuItem* Help1 MEMBER Help1)
    Q_PROPERTY(TMenuItem* Howtousethisprogram1 MEMBER Howtousethisprogram1)
    Q_PROPERTY(TMenuItem* Exit2 MEMBER Exit2)
    Q_PROPERTY(TMenuItem* TechnicalSupport1 MEMBER TechnicalSupport1)
    Q_PROPERTY(TBoardImage* BoardImage1 MEMBER BoardImage1)
    Q_PROPERTY(TSetupSupporter* SetSup MEMBER SetSup)
    Q_PROPERTY(TBoardHighlight* USBUpstreamHighlight0 MEMBER USBUpstreamHighlight0)
    Q_PROPERTY(TRadioPanel* USBUpstreamPanel MEMBER USBUpstreamPanel)
    Q_PROPERTY(TBoardHighlight* LEDUpstreamHighlight MEMBER LEDUpstreamHighlight)
    Q_PROPERTY(TRadioPanel* LEDUpstreamPanel MEMBER LEDUpstreamPanel)
    Q_PROPERTY(TBoardHighlight* DCInHighlight MEMBER DCInHighlight)
    Q_PROPERTY(TRadioPanel* DCInPanel MEMBER DCInPanel)
    Q_PROPERTY(TBoardHighlight* USBDownstreamHighlight0 MEMBER USBDownstreamHighlight0)
    Q_PROPERTY(TRadioPanel* USBDownstreamPanel MEMBER USBDownstreamPanel)
    Q_PROPERTY(TImage* JackImage MEMBER JackImage)
    Q_PROPERTY(TBoardHighlight* USBDownstreamHighlight1 MEMBER USBDownstreamHighlight1)
    Q_PROPERTY(TBoardHighlight* USBDownstreamHighlight2 MEMBER USBDownstreamHighlight2)
    Q_PROPERTY(TBoardHighlight* USBDownstreamHighlight3 MEMBER USBDownstreamHighlight3)
    Q_PROPERTY(TBoardHighlight* LEDDownstreamHighlight0 MEMBER LEDDownstreamHighlight0)
    Q_PROPERTY(TBoardHighlight* LEDDownstreamHighlight1 MEMBER LEDDownstreamHighlight1)
    Q_PROPERTY(TBoardHighlight* LEDDownstreamHighlight2 MEMBER LEDDownstreamHighlight2)
    Q_PROPERTY(TBoardHighlight* LEDDownstreamHighlight3 MEMBER LEDDownstreamHighlight3)
    Q_PROPERTY(TRadioPanel* LEDDownstreamPanel MEMBER LEDDownstreamPanel)
    Q_PROPERTY(TThreeJumper* DCInJumper0 MEMBER DCInJumper0)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(TThreeJumper* DCInJumper1 MEMBER DCInJumper1)
    Q_PROPERTY(TThreeJumper* DCInJumper2 MEMBER DCInJumper2)
    Q_PROPERTY(TComboBox* DCInCombo MEMBER DCInCombo)
    Q_PROPERTY(TImage* TerminalImage MEMBER TerminalImage)

public:
    // Reads the stored layout; the components below belong to this form.
    explicit TMainForm(TComponent* AOwner);
    // Reads another layout for this class (tests feed damaged ones).
    TMainForm(TComponent* AOwner, const QString& LayoutText);

    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* Howtousethisprogram1 = nullptr;
    TMenuItem* Exit2 = nullptr;
    TMenuItem* TechnicalSupport1 = nullptr;
    TBoardImage* BoardImage1 = nullptr;
    TSetupSupporter* SetSup = nullptr;
    TBoardHighlight* USBUpstreamHighlight0 = nullptr;
    TRadioPanel* USBUpstreamPanel = nullptr;
    TBoardHighlight* LEDUpstreamHighlight = nullptr;
    TRadioPanel* LEDUpstreamPanel = nullptr;
    TBoardHighlight* DCInHighlight = nullptr;
    TRadioPanel* DCInPanel = nullptr;
    TBoardHighlight* USBDownstreamHighlight0 = nullptr;
    TRadioPanel* USBDownstreamPanel = nullptr;
    TImage* JackImage = nullptr;
    TBoardHighlight* USBDownstreamHighlight1 = nullptr;
    TBoardHighlight* USBDownstreamHighlight2 = nullptr;
    TBoardHighlight* USBDownstreamHighlight3 = nullptr;
    TBoardHighlight* LEDDownstreamHighlight0 = nullptr;
    TBoardHighlight* LEDDownstreamHighlight1 = nullptr;
    TBoardHighlight* LEDDownstreamHighlight2 = nullptr;
    TBoardHighlight* LEDDownstreamHighlight3 = nullptr;
    TRadioPanel* LEDDownstreamPanel = nullptr;
    TThreeJumper* DCInJumper0 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TThreeJumper* DCInJumper1 = nullptr;
    TThreeJumper* DCInJumper2 = nullptr;
    TComboBox* DCInCombo = nullptr;
    TImage* TerminalImage = nullptr;

    // Refuses a layout that lacks a component the DC power handlers use.
    void Loaded() override;

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void Exit2Click(TObject* Sender);
    Q_INVOKABLE void Howtousethisprogram1Click(TObject* Sender);
    Q_INVOKABLE void TechnicalSupport1Click(TObject* Sender);
    // Sets the three jumpers and the connector picture from the power selection box.
    Q_INVOKABLE void DCInComboChange(TObject* Sender);
    // A jumper has moved its shunt: chooses the power source that matches and sets the rest.
    Q_INVOKABLE void DCInJumperClick(TObject* Sender);
};

extern TMainForm* MainForm;
// The stored layout of TMainForm.
extern const char kTemplateLayout[];
// Its board photograph rendered at twice the size, a JPEG stream of kBoardPhoto2xSize bytes.
extern const unsigned char kBoardPhoto2x[];
extern const std::size_t kBoardPhoto2xSize;
