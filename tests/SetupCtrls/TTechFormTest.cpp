// The technical-support window as the setup supporter builds it: its controls after the fit,
// its two paragraphs, Esc and Close hiding it, and the window manager placing it.

#include "TTechForm.h"
#include "BackendProbe.h"
#include "CardPageForm.h"
#include "TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test a freshly built set of setup windows and reaches the technical-support form
// through `Tech()`.
class TechFormTest : public ::testing::Test {
protected:
    // `BuildWindows` must run before any call to `Tech()`, because `Tech()` dereferences
    // `TechForm` without a check.
    TechFormTest() {
        Page->SetSup->OnGetCardString = nullptr;
        Page->SetSup->BuildWindows();
    }
    TTechForm& Tech() const { return *Page->SetSup->TechForm; }

    // `Page` is a default member initializer, so it exists before the constructor body runs and
    // `SetSup` can be reached there.
    std::unique_ptr<TCardPageForm> Page = std::make_unique<TCardPageForm>();
};

} // namespace

TEST_F(TechFormTest, IsAStayOnTopWindowPlacedByTheWindowManager) {
    EXPECT_EQ(Tech().Name(), "TechForm");
    EXPECT_EQ(Tech().Caption(), "Technical Support");
    EXPECT_EQ(Tech().Owner(), Page.get());
    EXPECT_EQ(Tech().FormStyle(), fsStayOnTop);
    EXPECT_EQ(Tech().Position(), poDefaultPosOnly);
    EXPECT_EQ(Tech().BorderStyle(), bsSizeable);
    EXPECT_FALSE(Tech().Visible());
    // The two children are the memo and the Close button, which the next test checks.
    EXPECT_EQ(Tech().ControlCount(), 2);
}

TEST_F(TechFormTest, TheFitMovesTheControlsEightPixelsUpAndLeftAndCentresClose) {
    EXPECT_EQ(Tech().ClientWidth(), 305);
    EXPECT_EQ(Tech().ClientHeight(), 122);
    const TMemo* memo = Tech().TechMemo;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Name(), "TechMemo");
    // The memo fills the client width at the top. The button sits 8 pixels below it: 89 + 8 = 97,
    // and 97 + 25 = 122 ends at the client bottom. It is centred because (305 - 73) / 2 = 116.
    EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, 305, 89));
    EXPECT_EQ(memo->Anchors(), TAnchors(akLeft) | akTop | akRight | akBottom);
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_TRUE(memo->WordWrap());
    EXPECT_EQ(memo->ScrollBars(), ssVertical);
    EXPECT_TRUE(memo->ParentFont());
    const TButton* close = Tech().CloseButton;
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Name(), "CloseButton");
    EXPECT_EQ(close->Caption(), "Close");
    EXPECT_EQ(close->BoundsRect(), Bounds(116, 97, 73, 25));
    // Because Close is anchored only at the bottom, a resize keeps its distance from the bottom
    // and keeps it centred across.
    EXPECT_EQ(close->Anchors(), TAnchors(akBottom));
    EXPECT_TRUE(close->Cancel());
    EXPECT_FALSE(close->Default());
    EXPECT_EQ(close->TabOrder(), 0);
}

TEST_F(TechFormTest, GrowingTheWindowStretchesTheTextAndKeepsCloseCentredAtTheBottom) {
    Tech().SetClientWidth(405);
    Tech().SetClientHeight(222);
    // Both sizes grow by 100. The memo, anchored on all four sides, goes from 305 to 405 wide and
    // from 89 to 189 high. Close moves down from 97 to 197 and recentres at (405 - 73) / 2 = 166.
    EXPECT_EQ(Tech().TechMemo->BoundsRect(), Bounds(0, 0, 405, 189));
    EXPECT_EQ(Tech().CloseButton->BoundsRect(), Bounds(166, 197, 73, 25));
}

TEST_F(TechFormTest, ShowsTwoParagraphsNamingTheCompanyAndHowToCall) {
    // `Lines` holds three strings: the two paragraphs and the empty line between them.
    EXPECT_EQ(Tech().TechMemo->Lines()->Strings(),
              QStringList(
                  {"There are several ways to get technical support. First and fastest is to skim "
                   "the relevant sections of the manual. However, some questions require personal "
                   "assistance, and TORVEN stands ready to provide that help. You can call us "
                   "between 8 am and 5 pm Pacific Time at 1-800-555-0147 for any of your product "
                   "questions.",
                   "",
                   "In order to provide the best and fastest support possible, we ask that you be "
                   "at your computer when you call, and have the TORVEN product manual and "
                   "Software Master CD at hand."}));
}

TEST_F(TechFormTest, EscAndCloseHideTheWindowWhichComesBackWhereItWas) {
    Tech().Show();
    Tech().SetBounds(60, 70, Tech().Width(), Tech().Height());
    QWidget* window = BackendProbe::Window(&Tech());
    // Activation is up to the window manager. If the window is not active after 500 ms, it is
    // activated explicitly and then required to be active, so the key click reaches this window.
    if (!WaitUntil([&] { return window->isActiveWindow(); }, 500)) {
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
    }
    Tech().TechMemo->SetFocus();
    ASSERT_TRUE(WaitUntil([&] {
        return BackendProbe::FocusWidget(&Tech()) == BackendProbe::Widget(Tech().TechMemo);
    }));
    // Esc goes to the focused memo. The form hides because Close is its Cancel button, as the
    // previous test checks.
    QTest::keyClick(BackendProbe::FocusWidget(&Tech()), Qt::Key_Escape);
    EXPECT_FALSE(Tech().Visible());
    Tech().Show();
    // Hiding keeps the placement. When shown again, the window is back at 60, 70 with the outer
    // size it had when `SetBounds` was called.
    EXPECT_EQ(Tech().BoundsRect(), Bounds(60, 70, 313, 149));
    Tech().CloseButton->Click();
    EXPECT_FALSE(Tech().Visible());
}
