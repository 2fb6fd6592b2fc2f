/*
 * Builds the forms of one named scenario and prints, on each idle, what changed since the last
 * look. The constructor finds the scenario's builder in Builders and runs it. Each builder creates
 * forms through AddForm, which records them in FForms. The constructor then points
 * Application->OnIdle at ReportChanges, which walks FForms for moved forms and a newly focused
 * control. The destructor clears OnIdle, because the handler captures this page. RegisterClasses
 * must run before construction, since the leave layout names TPlatformTestPagePanel.
 */
#include "PlatformTestPage.h"

#include "PlatformTestPagePanel.h"
#include "controls/TMemo.h"
#include "layout/ClassRegistry.h"
#include "system/Exception.h"
#include "system/TApplication.h"

namespace {

// The button sits inside a panel inside the form, so each level's leave relay can be seen.
const char* const kLeaveLayout = R"(object LeaveForm: TPlatformTestPageForm
  Left = 200
  Top = 150
  ClientWidth = 300
  ClientHeight = 200
  BorderStyle = bsSingle
  Caption = 'Platform test: leave'
  object Panel1: TPlatformTestPagePanel
    Left = 20
    Top = 20
    Width = 260
    Height = 160
    object Button1: TButton
      Left = 80
      Top = 60
      Width = 100
      Height = 40
      Caption = 'Button1'
      OnClick = ButtonClick
    end
  end
end
)";

const char* const kFormALayout = R"(object A: TPlatformTestPageForm
  Left = 100
  Top = 100
  ClientWidth = 300
  ClientHeight = 200
  BorderStyle = bsSingle
  Caption = 'Form A'
end
)";

const char* const kFormBLayout = R"(object B: TPlatformTestPageForm
  Left = 600
  Top = 100
  ClientWidth = 300
  ClientHeight = 200
  BorderStyle = bsSingle
  Caption = 'Form B'
end
)";

// The memo has TabOrder 0, and OK and Cancel carry Default and Cancel, so Enter and Esc reach
// them.
const char* const kKeysLayout = R"(object KeysForm: TPlatformTestPageForm
  Left = 200
  Top = 150
  ClientWidth = 330
  ClientHeight = 170
  BorderStyle = bsSingle
  Caption = 'Platform test: keys'
  object Notes: TMemo
    Left = 10
    Top = 10
    Width = 310
    Height = 100
    ReadOnly = True
    TabOrder = 0
  end
  object OK: TButton
    Left = 10
    Top = 130
    Width = 90
    Height = 28
    Caption = 'OK'
    Default = True
    TabOrder = 1
    OnClick = ButtonClick
  end
  object Cancel: TButton
    Left = 120
    Top = 130
    Width = 90
    Height = 28
    Caption = 'Cancel'
    Cancel = True
    TabOrder = 2
    OnClick = ButtonClick
  end
  object Other: TButton
    Left = 230
    Top = 130
    Width = 90
    Height = 28
    Caption = 'Other'
    TabOrder = 3
    OnClick = ButtonClick
  end
end
)";

const char* const kMainLayout = R"(object MainForm: TPlatformTestPageForm
  Left = 50
  Top = 50
  ClientWidth = 400
  ClientHeight = 300
  Color = clNavy
  WindowState = wsMaximized
  Caption = 'Platform test: main'
end
)";

const char* const kToolLayout = R"(object ToolForm: TPlatformTestPageForm
  Left = 400
  Top = 300
  ClientWidth = 240
  ClientHeight = 160
  Color = clYellow
  BorderStyle = bsToolWindow
  FormStyle = fsStayOnTop
  Caption = 'Platform test: tool'
end
)";

// poDefault lets the window manager choose the spot; ReportPositions prints where it actually
// lands.
const char* const kPlacementLayout = R"(object PlacedForm: TPlatformTestPageForm
  Left = 617
  Top = 533
  ClientWidth = 300
  ClientHeight = 200
  BorderStyle = bsSingle
  Position = poDefault
  Caption = 'Platform test: placement'
end
)";

using TBuilder = std::function<void(TPlatformTestPage&)>;

} // namespace

const std::map<QString, TBuilder>& TPlatformTestPage::Builders() {
    // This is built once, on the first call. std::map keeps the keys sorted, so Scenarios lists
    // activation, keys, leave, placement, stayontop. Each member function pointer becomes a
    // std::function that takes the page as its argument.
    static const std::map<QString, TBuilder> builders = {
        {QStringLiteral("leave"), &TPlatformTestPage::BuildLeave},
        {QStringLiteral("activation"), &TPlatformTestPage::BuildActivation},
        {QStringLiteral("keys"), &TPlatformTestPage::BuildKeys},
        {QStringLiteral("stayontop"), &TPlatformTestPage::BuildStayOnTop},
        {QStringLiteral("placement"), &TPlatformTestPage::BuildPlacement},
    };
    return builders;
}

TPlatformTestPage::TPlatformTestPage(const QString& Scenario) {
    const auto builder = Builders().find(Scenario);
    if (builder == Builders().end()) {
        // For example, "x" gives: unknown scenario "x"; known: activation, keys, leave, placement,
        // stayontop.
        throw Exception(QStringLiteral("unknown scenario \"%1\"; known: %2")
                            .arg(Scenario, Scenarios().join(QStringLiteral(", "))));
    }
    builder->second(*this);
    // Assigning this replaces whatever OnIdle handler was set before.
    Application->OnIdle = [this](TObject*, bool&) { ReportChanges(); };
}

TPlatformTestPage::~TPlatformTestPage() {
    Application->OnIdle = nullptr;
}

QStringList TPlatformTestPage::Scenarios() {
    QStringList names;
    for (const auto& [name, builder] : Builders()) {
        names.append(name);
    }
    return names;
}

void TPlatformTestPage::RegisterClasses() {
    ClassRegistry::RegisterClasses<TPlatformTestPagePanel>();
}

// The first form created becomes the application's main form, which Run shows.
TPlatformTestPageForm* TPlatformTestPage::AddForm(const char* Layout) {
    // The pointer starts null and is filled in by CreateForm.
    TPlatformTestPageForm* form = nullptr;
    Application->CreateForm(form);
    form->LoadLayout(QString::fromUtf8(Layout));
    // Left and Top start at 0 with Reported false, so the first showing is printed even at 0, 0.
    FForms.push_back({form, 0, 0, false});
    return form;
}

void TPlatformTestPage::BuildLeave() {
    TPlatformTestPageForm* form = AddForm(kLeaveLayout);
    for (const char* name : {"Panel1", "Button1"}) {
        // These names must match the ones in kLeaveLayout.
        auto* control = qobject_cast<TControl*>(form->FindComponent(QString::fromLatin1(name)));
        control->OnMouseEnter = [control](TObject*) {
            TPlatformTestPageForm::Report(control->Name() + QStringLiteral(" OnMouseEnter"));
        };
        control->OnMouseLeave = [control](TObject*) {
            TPlatformTestPageForm::Report(control->Name() + QStringLiteral(" OnMouseLeave"));
        };
    }
}

// B shows first, so that A, the main form shown last, starts active.
void TPlatformTestPage::BuildActivation() {
    AddForm(kFormALayout);
    AddForm(kFormBLayout)->Show();
}

void TPlatformTestPage::BuildKeys() {
    TPlatformTestPageForm* form = AddForm(kKeysLayout);
    auto* notes = qobject_cast<TMemo*>(form->FindComponent(QStringLiteral("Notes")));
    notes->SetText(QStringLiteral("Enter presses OK, Esc presses Cancel."));
    // Focus is given in OnShow, once the form is showing, rather than while the form is being
    // built.
    form->OnShow = [notes](TObject*) { notes->SetFocus(); };
}

// The tool window shows first; the main form, shown and activated after it, must not cover it.
void TPlatformTestPage::BuildStayOnTop() {
    AddForm(kMainLayout);
    AddForm(kToolLayout)->Show();
}

void TPlatformTestPage::BuildPlacement() {
    AddForm(kPlacementLayout);
}

void TPlatformTestPage::ReportChanges() {
    ReportPositions();
    ReportFocus();
}

void TPlatformTestPage::ReportPositions() {
    // Hidden forms are skipped. For example, a form first seen showing at 100, 100 prints
    // "position A 100 100". Later idles at 100, 100 print nothing. A move to 120, 100 prints
    // again.
    for (TReportedForm& reported : FForms) {
        const TForm* form = reported.Form;
        if (!form->Showing()) {
            continue;
        }
        if (reported.Reported && reported.Left == form->Left() && reported.Top == form->Top()) {
            continue;
        }
        // The whole record is replaced, keeping its Form, so later comparisons use the printed
        // position.
        reported = {reported.Form, form->Left(), form->Top(), true};
        TPlatformTestPageForm::Report(QStringLiteral("position %1 %2 %3")
                                          .arg(form->Name())
                                          .arg(form->Left())
                                          .arg(form->Top()));
    }
}

// Every component of every recorded form is checked, but only TWinControls. A line is printed only
// when the focused name differs from the last one printed. FFocusName is shared by all forms and
// stays set when nothing is focused, so focus coming back to the same name prints nothing.
void TPlatformTestPage::ReportFocus() {
    for (const TReportedForm& reported : FForms) {
        const TForm* form = reported.Form;
        for (int i = 0; i < form->ComponentCount(); ++i) {
            const auto* control = qobject_cast<const TWinControl*>(form->Components(i));
            if (control != nullptr && control->Focused() && control->Name() != FFocusName) {
                FFocusName = control->Name();
                TPlatformTestPageForm::Report(QStringLiteral("focus %1").arg(FFocusName));
            }
        }
    }
}
