#pragma once
// The factory of widget-set objects: every native window, menu item and application object
// of the core comes from the one widget set that the program registers at start, beside the
// layout classes. The core knows only these abstract classes; a back end implements them in
// its own library.
//
// Owns nothing it makes: each object belongs to the core object it was made for. The
// registered widget set itself lives until another is registered or the program ends.

#include <QString>
#include <memory>
#include <vector>

class TApplication;
class TButton;
class TComboBox;
class TFont;
class TForm;
class TMemo;
class TMenuItem;
class TRichEdit;
class TStatusBar;
class TWinControl;
class WSAccessibility;
class WSApplication;
class WSButton;
class WSComboBox;
class WSForm;
class WSMemo;
class WSMenuItem;
class WSRichEdit;
class WSStatusBar;
class WSWinControl;

class WidgetSet {
public:
    WidgetSet() = default;
    virtual ~WidgetSet() = default;
    WidgetSet(const WidgetSet&) = delete;
    WidgetSet& operator=(const WidgetSet&) = delete;

    // The registered widget set; raises EWidgetSetError when none is.
    static WidgetSet& Current();
    // The registered widget set, or nullptr: for destructors, which must not raise.
    static WidgetSet* Registered() noexcept { return FCurrent.get(); }

    // A plain window that paints the control and its graphic children.
    virtual std::unique_ptr<WSWinControl> CreateWinControl(TWinControl* Control) = 0;
    virtual std::unique_ptr<WSForm> CreateForm(TForm* Form) = 0;
    virtual std::unique_ptr<WSButton> CreateButton(TButton* Button) = 0;
    virtual std::unique_ptr<WSMemo> CreateMemo(TMemo* Memo) = 0;
    virtual std::unique_ptr<WSRichEdit> CreateRichEdit(TRichEdit* RichEdit) = 0;
    virtual std::unique_ptr<WSComboBox> CreateComboBox(TComboBox* ComboBox) = 0;
    virtual std::unique_ptr<WSStatusBar> CreateStatusBar(TStatusBar* StatusBar) = 0;
    virtual std::unique_ptr<WSMenuItem> CreateMenuItem(TMenuItem* Item) = 0;
    virtual std::unique_ptr<WSApplication> CreateApplication(TApplication* Application,
                                                             const QString& ProgramName) = 0;
    virtual WSAccessibility& Accessibility() = 0;
    // Links the windows' Tab order in the given sequence; windows that take no focus are left
    // out of it.
    virtual void SetTabChain(const std::vector<WSWinControl*>& Chain) = 0;
    // Readies what the first buttons, text boxes and status strips in Font need of the
    // toolkit (style metrics, the font, painting caches), so that the first window holding
    // them appears as fast as later ones. Makes no window and changes nothing that shows.
    virtual void PrepareFirstControls(const TFont& /*Font*/) {}

private:
    friend std::unique_ptr<WidgetSet> RegisterWidgetSet(std::unique_ptr<WidgetSet> Set);
    static inline std::unique_ptr<WidgetSet> FCurrent;
};

// Makes Set the widget set (nullptr: none) and hands back the one registered before, so that a
// caller can put it back. No object made by the old set may outlive it.
std::unique_ptr<WidgetSet> RegisterWidgetSet(std::unique_ptr<WidgetSet> Set);
