#include "template.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TComponent* AOwner) : TMainForm(AOwner, QString::fromUtf8(kTemplateLayout)) {}

TMainForm::TMainForm(TComponent* AOwner, const QString& LayoutText) : TForm(AOwner) {
    LoadLayout(LayoutText);
}

void TMainForm::FormCreate(TObject* /*Sender*/) {
    // The setup supporter's start-up hook and the first DC power item are installed here
    // once those parts of the page exist.
}

void TMainForm::Exit2Click(TObject* /*Sender*/) {
    Close();
}

// The help and support windows are not built yet; their commands do nothing until then.
void TMainForm::Howtousethisprogram1Click(TObject* /*Sender*/) {}

void TMainForm::TechnicalSupport1Click(TObject* /*Sender*/) {}
