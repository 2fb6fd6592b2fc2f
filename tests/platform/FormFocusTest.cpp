// Where a form puts the keyboard focus: a form keeps its active control (the control focused
// last inside it) and gives it the focus whenever the form is focused or shown again; a form
// without one focuses the first control of its Tab order that can take the focus.

#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "controls/TMemo.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A form with buttons A (TabOrder 2), B (no tab stop, TabOrder 0), C (1), a panel P (3) holding
// button D, and a memo M without a TabOrder. The first tab stop is C.
class FormFocus : public ::testing::Test {
public:
    FormFocus() {
        Form->SetBounds(10, 10, 400, 300);
        A = Add<TButton>(Form.get(), "A", 2);
        B = Add<TButton>(Form.get(), "B", 0);
        B->SetTabStop(false);
        C = Add<TButton>(Form.get(), "C", 1);
        P = Add<TCustomPanel>(Form.get(), "P", 3);
        P->SetBounds(200, 0, 150, 150);
        D = Add<TButton>(P, "D", 0);
        M = Add<TMemo>(Form.get(), "M", -1);
    }

    template <class T> T* Add(TWinControl* Parent, const char* Name, int TabOrder) {
        auto* control = new T(Form.get());
        control->SetName(QString::fromLatin1(Name));
        control->SetParent(Parent);
        control->SetBounds(0, Parent->ControlCount() * 30, 75, 25);
        if (TabOrder >= 0) {
            control->SetTabOrder(TabOrder);
        }
        return control;
    }

    // The name of the control whose widget the window gives the focus to (or gave it last).
    QString Focused() const {
        QWidget* focus = BackendProbe::FocusWidget(Form.get());
        if (focus == nullptr) {
            return QStringLiteral("(none)");
        }
        if (focus == BackendProbe::Widget(Form.get())) {
            return QStringLiteral("(form)");
        }
        for (TWinControl* c : std::initializer_list<TWinControl*>{A, B, C, P, D, M}) {
            if (BackendProbe::Widget(c) == focus) {
                return c->Name();
            }
        }
        return QStringLiteral("?");
    }

    void ShowAndSettle() {
        Form->Show();
        ProcessEvents();
    }

    void HideAndShowAgain() {
        Form->Hide();
        ProcessEvents();
        ShowAndSettle();
    }

    // Tab pressed in the window, as the user would.
    void PressTab() {
        QTest::keyClick(BackendProbe::FocusWidget(Form.get()), Qt::Key_Tab);
        ProcessEvents();
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TButton* A;
    TButton* B;
    TButton* C;
    TCustomPanel* P;
    TButton* D;
    TMemo* M;
};

} // namespace

TEST_F(FormFocus, ANewFormHasNoActiveControl) {
    EXPECT_EQ(Form->ActiveControl(), nullptr);
}

TEST_F(FormFocus, FirstShownTheFirstTabStopTakesTheFocus) {
    ShowAndSettle();
    EXPECT_EQ(Focused(), "C");
    EXPECT_EQ(Form->ActiveControl(), C);
}

// Which control a first show focuses when the Tab order's first controls cannot take it.
struct FirstCase {
    const char* Name;
    std::function<void(FormFocus&)> Change;
    const char* Expected;
};

class FormFirstFocus : public FormFocus, public ::testing::WithParamInterface<FirstCase> {};

TEST_P(FormFirstFocus, FirstShownFocusesTheFirstTabStopThatCanTakeIt) {
    GetParam().Change(*this);
    ShowAndSettle();
    EXPECT_EQ(Focused(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormFirstFocus,
    ::testing::Values(
        FirstCase{"FirstIsHidden", [](FormFocus& F) { F.C->Hide(); }, "A"},
        FirstCase{"FirstIsDisabled", [](FormFocus& F) { F.C->SetEnabled(false); }, "A"},
        FirstCase{"FirstIsNoTabStop", [](FormFocus& F) { F.C->SetTabStop(false); }, "A"},
        // The panel takes no focus itself; its own first tab stop comes in its place.
        FirstCase{"PanelsChildComesInItsPlace",
                  [](FormFocus& F) {
                      F.C->Hide();
                      F.A->Hide();
                  },
                  "D"},
        FirstCase{"HiddenPanelHidesItsChild",
                  [](FormFocus& F) {
                      F.C->Hide();
                      F.A->Hide();
                      F.P->Hide();
                  },
                  "M"},
        FirstCase{"TabOrderChangedBeforeTheShow", [](FormFocus& F) { F.M->SetTabOrder(0); }, "M"}),
    [](const ::testing::TestParamInfo<FirstCase>& info) { return info.param.Name; });

TEST_F(FormFocus, AFormWithoutTabStopsFocusesNoControl) {
    for (TWinControl* c : std::initializer_list<TWinControl*>{A, C, P, M}) {
        c->Hide();
    }
    ShowAndSettle();
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    // Focused, it takes the focus itself.
    Form->SetFocus();
    ProcessEvents();
    EXPECT_EQ(Focused(), "(form)");
}

// What the user or the program does inside the shown form, and which control the form gives
// the focus to afterwards: when it is shown again, and when it is focused.
struct AfterCase {
    const char* Name;
    std::function<void(FormFocus&)> Act;
    const char* Expected;
};

class FormFocusAfter : public FormFocus, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(FormFocusAfter, ShownAgainTheActiveControlHasTheFocus) {
    ShowAndSettle();
    GetParam().Act(*this);
    ASSERT_EQ(Focused(), GetParam().Expected) << "right after";
    HideAndShowAgain();
    EXPECT_EQ(Focused(), GetParam().Expected);
    EXPECT_EQ(Form->ActiveControl()->Name(), GetParam().Expected);
}

TEST_P(FormFocusAfter, FocusingTheFormFocusesItsActiveControl) {
    ShowAndSettle();
    GetParam().Act(*this);
    // The focus goes elsewhere in the window and comes back through the form.
    BackendProbe::Widget(Form.get())->setFocus();
    ProcessEvents();
    ASSERT_EQ(Focused(), "(form)");
    Form->SetFocus();
    ProcessEvents();
    EXPECT_EQ(Focused(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormFocusAfter,
    ::testing::Values(
        AfterCase{"Nothing", [](FormFocus&) {}, "C"},
        AfterCase{"OneTab", [](FormFocus& F) { F.PressTab(); }, "A"},
        AfterCase{"ThreeTabs",
                  [](FormFocus& F) {
                      F.PressTab();
                      F.PressTab();
                      F.PressTab();
                  },
                  "M"},
        AfterCase{"FocusedByTheProgram", [](FormFocus& F) { F.D->SetFocus(); }, "D"},
        // A control that takes no focus from Tab takes it from the program.
        AfterCase{"NoTabStopFocusedByTheProgram", [](FormFocus& F) { F.B->SetFocus(); }, "B"},
        AfterCase{"PanelFocusedByTheProgram", [](FormFocus& F) { F.P->SetFocus(); }, "P"}),
    [](const ::testing::TestParamInfo<AfterCase>& info) { return info.param.Name; });

TEST_F(FormFocus, AnActiveControlThatCannotTakeTheFocusGivesWayToTheFirstTabStop) {
    ShowAndSettle();
    M->SetFocus();
    ProcessEvents();
    Form->Hide();
    M->Hide();
    ShowAndSettle();
    EXPECT_EQ(Focused(), "C");
}

TEST_F(FormFocus, AnActiveControlThatIsDestroyedIsForgotten) {
    ShowAndSettle();
    D->SetFocus();
    ProcessEvents();
    delete D;
    D = nullptr;
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    A->SetFocus();
    ProcessEvents();
    EXPECT_EQ(Form->ActiveControl(), A);
}

TEST_F(FormFocus, AnActiveControlThatLeavesTheFormIsNoLongerItsActiveControl) {
    ShowAndSettle();
    D->SetFocus();
    ProcessEvents();
    Form->Hide();
    TForm other(nullptr);
    P->SetParent(&other);
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    ShowAndSettle();
    EXPECT_EQ(Focused(), "C");
}
