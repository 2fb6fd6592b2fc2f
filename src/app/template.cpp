#include "template.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(QString::fromUtf8(kTemplateLayout));
}

void TMainForm::FormCreate(TObject* /*Sender*/) {
    // The setup supporter's start-up hook and the first DC power item are installed here
    // once those parts of the page exist.
}

void TMainForm::Exit2Click(TObject* /*Sender*/) { Close(); }

// The help and support windows are not built yet; their commands do nothing until then.
void TMainForm::Howtousethisprogram1Click(TObject* /*Sender*/) {}

void TMainForm::TechnicalSupport1Click(TObject* /*Sender*/) {}
