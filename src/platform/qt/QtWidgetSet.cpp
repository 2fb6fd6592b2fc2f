/*
 * The Qt widget set: one factory method per kind of control, each building the Qt back end for
 * that control and handing it back as the widget set's abstract type. RegisterQtWidgetSet installs
 * an instance of it through RegisterWidgetSet.
 */
#include "QtWidgetSet.h"

#include "QtApplication.h"
#include "QtButton.h"
#include "QtComboBox.h"
#include "QtForm.h"
#include "QtMemo.h"
#include "QtMenuItem.h"
#include "QtRichEdit.h"
#include "QtStatusBar.h"
#include "RegisterQtWidgetSet.h"
#include "TForm.h"
#include "TMemo.h"
#include "TRichEdit.h"
#include "TStatusBar.h"

// Plain windowed controls get the generic back end with its plain painting widget.
std::unique_ptr<WSWinControl> QtWidgetSet::CreateWinControl(TWinControl* Control) {
    return std::make_unique<QtWinControl>(Control);
}

std::unique_ptr<WSForm> QtWidgetSet::CreateForm(TForm* Form) {
    return std::make_unique<QtForm>(Form);
}

std::unique_ptr<WSButton> QtWidgetSet::CreateButton(TButton* Button) {
    return std::make_unique<QtButton>(Button);
}

std::unique_ptr<WSMemo> QtWidgetSet::CreateMemo(TMemo* Memo) {
    return std::make_unique<QtMemo>(Memo);
}

std::unique_ptr<WSRichEdit> QtWidgetSet::CreateRichEdit(TRichEdit* RichEdit) {
    return std::make_unique<QtRichEdit>(RichEdit);
}

std::unique_ptr<WSComboBox> QtWidgetSet::CreateComboBox(TComboBox* ComboBox) {
    return std::make_unique<QtComboBox>(ComboBox);
}

std::unique_ptr<WSStatusBar> QtWidgetSet::CreateStatusBar(TStatusBar* StatusBar) {
    return std::make_unique<QtStatusBar>(StatusBar);
}

std::unique_ptr<WSMenuItem> QtWidgetSet::CreateMenuItem(TMenuItem* Item) {
    return std::make_unique<QtMenuItem>(Item);
}

// The application back end also gets the program name, which becomes the first command-line
// argument Qt sees.
std::unique_ptr<WSApplication> QtWidgetSet::CreateApplication(TApplication* Application,
                                                              const QString& ProgramName) {
    return std::make_unique<QtApplication>(Application, ProgramName);
}

// Forwarded as is; the chain's order becomes the Tab order.
void QtWidgetSet::SetTabChain(const std::vector<WSWinControl*>& Chain) {
    QtWinControl::SetTabChain(Chain);
}

void RegisterQtWidgetSet() {
    RegisterWidgetSet(std::make_unique<QtWidgetSet>());
}
