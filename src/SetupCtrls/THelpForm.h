#pragma once
// The help window "Instructions for Settings utility": a title line, the help text in a
// read-only rich-text box and a Start button, which hides the window and opens the first
// highlight's popup on the board. It stays on top, is centred on the main window when first
// shown, and is hidden, not destroyed, when closed.
//
// Owned by the main window; owns its three controls.

#include "controls/TButton.h"
#include "controls/TForm.h"
#include "controls/TLabel.h"
#include "controls/TRichEdit.h"

#include <QByteArray>

class THelpForm : public TForm {
    Q_OBJECT

public:
    explicit THelpForm(TComponent* AOwner);

    // Creates the window with its controls, owned by MainWindow, showing HelpText (RTF), sized
    // for the screen. Hidden until shown.
    static THelpForm* Build(TForm* MainWindow, const QByteArray& HelpText);

    TRichEdit* HelpRich = nullptr;
    TLabel* HelpLabel = nullptr;
    TButton* StartButton = nullptr;

    // Hides the window, then sends WM_SHOWFIRST to the main window's first board image.
    void StartButtonClick(TObject* Sender);

private:
    void CreateControls(const QByteArray& HelpText);
    void EnlargeForScreen();
};
