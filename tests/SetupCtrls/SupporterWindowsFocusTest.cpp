// Where the keyboard focus is in the setup supporter's windows: on the button that comes first
// in each one's Tab order (Start, Close) when it is first shown, so that Space presses it; on
// the control the user tabbed to when it is shown again.

#include "BackendProbe.h"
#include "BrdlinkStandIn.h"
#include "CardPageForm.h"
#include "THelpForm.h"
#include "TPCIForm.h"
#include "TTechForm.h"
#include "TestSupport.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ::PrintTo;

// The card-list page, whose supporter builds all three windows.
class SupporterWindowsFocus : public ::testing::Test {
public:
    SupporterWindowsFocus() {
        Driver->SetNumCards(1);
        Page->CardTexts = {QStringLiteral("Card A")};
        Page->SetSup->BuildWindows();
    }

    // The component name of the control that the window focuses (or focused last).
    static QString Focused(TForm* Form) {
        QWidget* focus = BackendProbe::FocusWidget(Form);
        if (focus == nullptr) {
            return QStringLiteral("(none)");
        }
        for (int i = 0; i < Form->ControlCount(); ++i) {
            auto* windowed = qobject_cast<TWinControl*>(Form->Controls(i));
            if (windowed != nullptr && BackendProbe::Widget(windowed) == focus) {
                return windowed->Name();
            }
        }
        return focus == BackendProbe::Widget(Form) ? QStringLiteral("(form)") : QStringLiteral("?");
    }

    static void Tab(TForm* Form) {
        QTest::keyClick(BackendProbe::FocusWidget(Form), Qt::Key_Tab);
        ProcessEvents();
    }

    static void ShowAgain(TForm* Form) {
        Form->Hide();
        ProcessEvents();
        Form->Show();
        ProcessEvents();
    }

    std::unique_ptr<BrdlinkStandIn> Driver =
        std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::Complete);
    std::unique_ptr<TCardPageForm> Page = std::make_unique<TCardPageForm>();
};

struct WindowCase {
    const char* Name;
    std::function<TForm*(TSetupSupporter&)> Window;
    // The help and support windows are shown by the program; the card-list window is shown
    // as it is built, before it has controls, and the system activates it afterwards.
    bool ShownByBuild;
    const char* First;
    const char* AfterTab;
};

class SupporterWindowFocus : public SupporterWindowsFocus,
                             public ::testing::WithParamInterface<WindowCase> {
public:
    TForm* ShowFirstTime() {
        TForm* window = GetParam().Window(*Page->SetSup);
        if (GetParam().ShownByBuild) {
            EXPECT_TRUE(window->Visible());
            BackendProbe::Activate(window, false);
            BackendProbe::Activate(window, true);
        } else {
            EXPECT_FALSE(window->Visible());
            window->Show();
        }
        ProcessEvents();
        return window;
    }
};

TEST_P(SupporterWindowFocus, FirstShownTheFirstButtonHasTheFocus) {
    TForm* window = ShowFirstTime();
    EXPECT_EQ(Focused(window), GetParam().First);
}

TEST_P(SupporterWindowFocus, ShownAgainUntouchedTheFirstButtonKeepsTheFocus) {
    TForm* window = ShowFirstTime();
    ShowAgain(window);
    EXPECT_EQ(Focused(window), GetParam().First);
}

// Tab is pressed while the window is first shown and active: offscreen, a window shown again
// is not reliably activated again, and only an active window's controls take the focus.
TEST_P(SupporterWindowFocus, ShownAgainTheControlTabbedToHasTheFocus) {
    TForm* window = ShowFirstTime();
    Tab(window);
    ASSERT_EQ(Focused(window), GetParam().AfterTab);
    ShowAgain(window);
    EXPECT_EQ(Focused(window), GetParam().AfterTab);
}

TEST_P(SupporterWindowFocus, SpaceWhenFirstShownPressesTheButtonWhichHidesTheWindow) {
    TForm* window = ShowFirstTime();
    ASSERT_TRUE(window->Visible());
    QTest::keyClick(BackendProbe::FocusWidget(window), Qt::Key_Space);
    ProcessEvents();
    EXPECT_FALSE(window->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SupporterWindowFocus,
    ::testing::Values(WindowCase{"Help", [](TSetupSupporter& S) -> TForm* { return S.HelpForm; },
                                 false, "StartButton", "HelpRich"},
                      WindowCase{"Support", [](TSetupSupporter& S) -> TForm* { return S.TechForm; },
                                 false, "CloseButton", "TechMemo"},
                      WindowCase{"CardList", [](TSetupSupporter& S) -> TForm* { return S.PCIForm; },
                                 true, "CloseButton", "PCIMemo"}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.Name; });

} // namespace
