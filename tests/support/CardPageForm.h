#pragma once
// A page that words installed cards: its setup supporter's OnGetCardString names CardString,
// which answers the texts in CardTexts by index (an empty text past their end) and records
// the indexes asked for and the sender of each call. The application takes it as its main window
// while it lives, so that the supporter builds on it.

#include "TSetupSupporter.h"
#include "controls/TForm.h"
#include "controls/TMainMenu.h"
#include "system/TApplication.h"

#include <QStringList>
#include <vector>

class TCardPageForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TSetupSupporter* SetSup MEMBER SetSup)
    Q_PROPERTY(TMainMenu* MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(TMenuItem* File1 MEMBER File1)
    Q_PROPERTY(TMenuItem* Exit1 MEMBER Exit1)

public:
    // Reads Layout (kCardPageLayout unless given) and becomes the main window.
    explicit TCardPageForm(const QString& Layout = QString::fromUtf8(kCardPageLayout))
        : TForm(nullptr) {
        LoadLayout(Layout);
        Application->SetMainFormForTesting(this);
    }
    ~TCardPageForm() override { Application->SetMainFormForTesting(nullptr); }

    TSetupSupporter* SetSup = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* Exit1 = nullptr;

    QStringList CardTexts;
    std::vector<int> Asked;
    std::vector<TObject*> Senders;

    Q_INVOKABLE QString CardString(TObject* Sender, int CardIndex) {
        Asked.push_back(CardIndex);
        Senders.push_back(Sender);
        return CardIndex >= 0 && CardIndex < CardTexts.size() ? CardTexts[CardIndex] : QString();
    }
    // Words a calibration channel, and marks the calibration as failed from channel 5 on.
    Q_INVOKABLE QString CalibString(TObject* /*Sender*/, quint8 Channel, bool& ItsAllBad) {
        ItsAllBad = Channel >= 5;
        return QStringLiteral("channel %1").arg(Channel);
    }
    // A notification, which cannot word a card.
    Q_INVOKABLE void ExitClick(TObject* /*Sender*/) {}
    // Takes the card index as text, which no event of the kit passes.
    Q_INVOKABLE QString CardByName(TObject* /*Sender*/, const QString& Name) { return Name; }

    // The hub board's values, a "&File" menu holding "&Exit" and a "&Help" menu.
    static constexpr const char* kCardPageLayout = R"(object CardPage: TCardPageForm
  Left = 100
  Top = 50
  Width = 900
  Height = 700
  Caption = 'Card page'
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = '&Exit'
        OnClick = ExitClick
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
    end
  end
  object SetSup: TSetupSupporter
    CompanyName = 'TORVEN'
    CardNameA = 'KP4-SS-30'
    CardNameB = 'KP4-SS-30'
    CallHow = 'between 8 am and 5 pm Pacific Time at 1-800-555-0147'
    Channels = 4
    ChangeButtons = True
    bSeries = False
    OnGetCardString = CardString
  end
end
)";
};
