/*
 * Builds the test window from an embedded layout text: LoadLayout creates the menu and the setup
 * supporter and ties their named events to this class's Q_INVOKABLE methods. FormCreate then
 * replaces the application's idle handler with one that forwards to the supporter and prints the
 * header line on every idle call, "(none)" while no header exists.
 */
#include "CardListTestPage.h"

#include "controls/TLabel.h"
#include "system/TApplication.h"

#include <QPointer>
#include <cstdio>

namespace {

const char* const kPageLayout = R"(object CardListTestPage: TCardListTestPage
  Left = 100
  Top = 100
  Width = 640
  Height = 400
  Caption = 'Card list test'
  Color = clWhite
  Menu = MainMenu1
  OnCreate = FormCreate
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = '&Exit'
        OnClick = Exit1Click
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
    OnGetCardString = GetCardString
  end
end
)";

} // namespace

TCardListTestPage::TCardListTestPage(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(QString::fromUtf8(kPageLayout));
}

// As the program's main window does, with a report once the build is over.
void TCardListTestPage::FormCreate(TObject* /*Sender*/) {
    // The handler is held by the application and can outlive the supporter; the QPointer turns
    // null once the supporter is destroyed, and the handler then does nothing.
    Application->OnIdle = [sup = QPointer<TSetupSupporter>(SetSup)](TObject* Sender, bool& Done) {
        if (!sup) {
            return;
        }
        sup->AppIdle(Sender, Done);
        const TLabel* header = sup->HeaderLabel();
        std::printf("header: %s\n",
                    header != nullptr ? header->Caption().toUtf8().constData() : "(none)");
        // Flushed at once, since standard output into a pipe is block-buffered and a reading
        // process would otherwise not see the line.
        std::fflush(stdout);
    };
}

void TCardListTestPage::Exit1Click(TObject* /*Sender*/) {
    Close();
}

QString TCardListTestPage::GetCardString(TObject* /*Sender*/, int CardIndex) {
    // Card 0 gives "A" and card 2 gives "C"; every other index, 1 included, gives an empty string.
    switch (CardIndex) {
    case 0:
        return QStringLiteral("A");
    case 2:
        return QStringLiteral("C");
    default:
        return QString();
    }
}
