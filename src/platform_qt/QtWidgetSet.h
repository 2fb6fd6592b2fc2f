#pragma once
// The Qt widget set: makes the Qt back end's object of each kind. Only the back end and the tests'
// door to it include this header; the program registers the set through RegisterQtWidgetSet.h.

#include "QtAccessibility.h"
#include "ws/WidgetSet.h"

class QtWidgetSet : public WidgetSet {
public:
    std::unique_ptr<WSWinControl> CreateWinControl(TWinControl* Control) override;
    std::unique_ptr<WSForm> CreateForm(TForm* Form) override;
    std::unique_ptr<WSButton> CreateButton(TButton* Button) override;
    std::unique_ptr<WSMemo> CreateMemo(TMemo* Memo) override;
    std::unique_ptr<WSRichEdit> CreateRichEdit(TRichEdit* RichEdit) override;
    std::unique_ptr<WSComboBox> CreateComboBox(TComboBox* ComboBox) override;
    std::unique_ptr<WSStatusBar> CreateStatusBar(TStatusBar* StatusBar) override;
    std::unique_ptr<WSMenuItem> CreateMenuItem(TMenuItem* Item) override;
    std::unique_ptr<WSApplication> CreateApplication(TApplication* Application,
                                                     const QString& ProgramName) override;
    WSAccessibility& Accessibility() override { return FAccessibility; }
    void SetTabChain(const std::vector<WSWinControl*>& Chain) override;
    void PrepareFirstControls(const TFont& Font) override;

private:
    QtAccessibility FAccessibility;
};
