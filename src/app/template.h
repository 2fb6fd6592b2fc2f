#pragma once
// The main window: the board photograph with its menu. Everything on it comes from its
// stored layout, compiled into the program.

#include "TBoardImage.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

class TMainForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TMainMenu* MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(TMenuItem* File1 MEMBER File1)
    Q_PROPERTY(TMenuItem* Help1 MEMBER Help1)
    Q_PROPERTY(TMenuItem* Howtousethisprogram1 MEMBER Howtousethisprogram1)
    Q_PROPERTY(TMenuItem* Exit2 MEMBER Exit2)
    Q_PROPERTY(TMenuItem* TechnicalSupport1 MEMBER TechnicalSupport1)
    Q_PROPERTY(TBoardImage* BoardImage1 MEMBER BoardImage1)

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

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void Exit2Click(TObject* Sender);
    Q_INVOKABLE void Howtousethisprogram1Click(TObject* Sender);
    Q_INVOKABLE void TechnicalSupport1Click(TObject* Sender);
};

extern TMainForm* MainForm;
// The stored layout of TMainForm.
extern const char kTemplateLayout[];
