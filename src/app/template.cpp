#include "template.h"

#include "TApplication.h"
#include "THelpForm.h"
#include "TTechForm.h"

#include <QPointer>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TComponent* AOwner) : TMainForm(AOwner, QString::fromUtf8(kTemplateLayout)) {}

TMainForm::TMainForm(TComponent* AOwner, const QString& LayoutText) : TForm(AOwner) {
    LoadLayout(LayoutText);
}

// The supporter builds on the application's main window, which this window becomes only
// once its creation has returned; the first idle moment is the earliest it can build.
void TMainForm::FormCreate(TObject* /*Sender*/) {
    if (SetSup != nullptr) {
        // The event lives as long as the supporter: once it is gone the event clears itself.
        Application->OnIdle = [sup = QPointer<TSetupSupporter>(SetSup)](TObject* Sender,
                                                                        bool& Done) {
            if (sup) {
                sup->AppIdle(Sender, Done);
            } else if (auto* application = qobject_cast<TApplication*>(Sender)) {
                application->OnIdle = nullptr;
            }
        };
    }
    // The first DC power item is selected here once the page's DC power controls exist.
}

void TMainForm::Exit2Click(TObject* /*Sender*/) {
    Close();
}

// Before the supporter has built its windows the commands have nothing to show.
void TMainForm::Howtousethisprogram1Click(TObject* /*Sender*/) {
    if (SetSup != nullptr && SetSup->HelpForm != nullptr) {
        SetSup->HelpForm->SetVisible(true);
    }
}

void TMainForm::TechnicalSupport1Click(TObject* /*Sender*/) {
    if (SetSup != nullptr && SetSup->TechForm != nullptr) {
        SetSup->TechForm->SetVisible(true);
    }
}
