#pragma once
// The card-list window: one line per installed card of the maker, as the page words it, in a
// read-only text box, and a Close button that hides the window (as Esc does). It stays on
// top, is placed by the window manager, and is hidden, not destroyed, when closed.
//
// Owned by the main window; owns its two controls.

#include "SetupCtrlsTypes.h"
#include "controls/TButton.h"
#include "controls/TForm.h"
#include "controls/TMemo.h"

class TPCIForm : public TForm {
    Q_OBJECT

public:
    // No machine holds this many of the maker's cards; a driver that reports more is broken,
    // and the list asks the page for no more lines than this so that the program never hangs
    // on such a count. The list then ends with a line that says how many more were reported.
    static constexpr std::int32_t kMaxListedCards = 256;

    explicit TPCIForm(TComponent* AOwner);

    // Creates the window, owned by MainWindow and captioned for CardName, shows it at once
    // and then creates its controls; the Close button calls CloseClick. The list is empty
    // until FillCardList.
    static TPCIForm* Build(TForm* MainWindow, const QString& CardName, TNotifyEvent CloseClick);

    // Binds the driver library and asks GetCardString (with Sender) for the line of each card
    // the driver reports; empty lines are left out. Returns whether any card was listed.
    bool FillCardList(TPCIEvent GetCardString, TObject* Sender);

    TMemo* PCIMemo = nullptr;
    TButton* CloseButton = nullptr;

    // The list's last line when the driver reports more cards than it lists.
    static QString UnlistedCardsNote(std::int32_t Unlisted);

private:
    void CreateControls(TNotifyEvent CloseClick);
};
