#pragma once
// The technical-support window: how to reach the maker's support, in a read-only text box,
// and a Close button that hides the window (as Esc does). It stays on top, is placed by the
// window manager, and is hidden, not destroyed, when closed.
//
// Owned by the main window; owns its two controls.

#include "controls/TButton.h"
#include "controls/TForm.h"
#include "controls/TMemo.h"

class TTechForm : public TForm {
    Q_OBJECT

public:
    explicit TTechForm(TComponent* AOwner);

    // Creates the window with its controls, owned by MainWindow, showing Text; the Close
    // button calls CloseClick. Hidden until shown.
    static TTechForm* Build(TForm* MainWindow, const QString& Text, TNotifyEvent CloseClick);

    TMemo* TechMemo = nullptr;
    TButton* CloseButton = nullptr;

private:
    void CreateControls(const QString& Text, TNotifyEvent CloseClick);
};
