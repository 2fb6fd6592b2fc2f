// The hub board page's setup supporter as the program starts it: its stored values, the idle
// hook that FormCreate installs, what the first idle moment builds, the help window's Start
// button opening the DC power popup, and the Help menu's two commands.

#include "BackendProbe.h"
#include "BrdlinkStandIn.h"
#include "HelpText.h"
#include "LLBRDLINK.h"
#include "THelpForm.h"
#include "TPopupForm.h"
#include "TTechForm.h"
#include "TestSupport.h"
#include "TimerCallRecorder.h"
#include "controls/TLabel.h"
#include "system/HiddenWindow.h"
#include "system/TApplication.h"
#include "system/TScreen.h"
#include "template.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCursor>
#include <QMetaProperty>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The program's main window as the application holds it, from its creation (which runs
// FormCreate) until the test ends.
class StartedProgram : public ::testing::Test {
protected:
    StartedProgram() {
        // Off the board and off the popups' places.
        QCursor::setPos(QPoint(2, 1020));
        Application->OnIdle = [this](TObject*, bool&) { ++FormerIdleRuns; };
        Form = std::make_unique<TMainForm>(nullptr);
        Application->SetMainFormForTesting(Form.get());
    }
    ~StartedProgram() override {
        Application->SetMainFormForTesting(nullptr);
        Application->OnIdle = nullptr;
        Form.reset();
    }

    TSetupSupporter& Sup() const { return *Form->SetSup; }
    // Shows the window and lets the loop go idle until the help window has opened by itself.
    void Start() {
        Form->Show();
        ProcessEvents();
        // The first paint makes the per-type menus.
        BackendProbe::Widget(Form->BoardImage1)->repaint();
        // Idle moments come only while the loop waits, which WaitUntil never lets it do.
        for (int i = 0; i < 100 && !HelpShown(); ++i) {
            RunEventLoopFor(30);
        }
        ASSERT_TRUE(HelpShown());
    }
    bool HelpShown() const { return Sup().HelpForm != nullptr && Sup().HelpForm->Visible(); }
    void Choose(TMenuItem* Item) {
        BackendProbe::Action(Item)->trigger();
        ProcessEvents();
    }

    BrdlinkStandIn Driver{BrdlinkStandIn::Kind::Complete};
    int FormerIdleRuns = 0;
    std::unique_ptr<TMainForm> Form;
};

} // namespace

TEST(HubSupporter, TheStoredLayoutHoldsSetSupWithThePagesValuesAsItsLastComponent) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    const TSetupSupporter* sup = form->SetSup;
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(sup->Name(), "SetSup");
    EXPECT_EQ(sup->Owner(), form.get());
    EXPECT_EQ(form->Components(form->ComponentCount() - 1), sup);
    EXPECT_EQ(sup->CompanyName(), "TORVEN");
    EXPECT_EQ(sup->CardNameA(), "KP4-SS-30");
    EXPECT_EQ(sup->CardNameB(), "KP4-SS-30");
    EXPECT_EQ(sup->CallHow(), "between 8 am and 5 pm Pacific Time at 1-800-555-0147");
    EXPECT_EQ(sup->Channels(), 4);
    EXPECT_TRUE(sup->ChangeButtons());
    EXPECT_FALSE(sup->bSeries());
    EXPECT_FALSE(sup->UseCardNameB());
    EXPECT_FALSE(sup->MultiPort());
    EXPECT_FALSE(sup->OnBeginCalib);
    EXPECT_FALSE(sup->OnGetCardString);
    EXPECT_FALSE(sup->OnGetCalibString);
    EXPECT_FALSE(sup->OnStopButtonClick);
    EXPECT_FALSE(sup->OnStartButtonClick);
    EXPECT_EQ(sup->property("Left").toInt(), 16);
    EXPECT_EQ(sup->property("Top").toInt(), 40);
    // The member follows the board image among the window's members.
    const QMetaObject* meta = form->metaObject();
    const int board = meta->indexOfProperty("BoardImage1");
    ASSERT_GE(board, 0);
    EXPECT_STREQ(meta->property(board + 1).name(), "SetSup");
}

TEST_F(StartedProgram, FormCreateReplacesTheIdleEventWithTheSupportersOneShotHook) {
    ASSERT_TRUE(Application->OnIdle);
    // Nothing is built before the loop goes idle.
    EXPECT_EQ(Sup().HelpForm, nullptr);
    RunEventLoopFor(200);
    EXPECT_EQ(FormerIdleRuns, 0);
    EXPECT_FALSE(Application->OnIdle);
    EXPECT_NE(Sup().HelpForm, nullptr);
}

TEST_F(StartedProgram, TheFirstIdleMomentBuildsTheHubPagesHeaderAndHelpButNoCardList) {
    const int formsBefore = Screen->FormCount();
    Start();
    ASSERT_NE(Sup().HeaderLabel(), nullptr);
    EXPECT_EQ(Sup().HeaderLabel()->Caption(), "KP4-SS-30 Settings Program");
    EXPECT_EQ(Sup().HeaderLabel()->Parent(), Form.get());
    EXPECT_EQ(Sup().HelpForm->HelpRich->Lines()->Strings(), HelpParagraphs());
    EXPECT_EQ(Sup().HelpForm->BoundsRect().Width(), 488 + 8);
    EXPECT_EQ(Sup().HelpForm->ClientHeight(), 221);
    EXPECT_FALSE(Sup().TechForm->Visible());
    EXPECT_EQ(Sup().PCIForm, nullptr);
    EXPECT_EQ(Screen->FormCount(), formsBefore + 2);
    EXPECT_EQ(Captions(Form->File1), QStringList({"&Exit"}));
    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    EXPECT_EQ(Driver.NumCardsCalls(), 0);
}

TEST_F(StartedProgram, StartOpensTheDCPowerPopupPinnedWithItsSettingsEntryChecked) {
    Start();
    THelpForm* help = Sup().HelpForm;
    help->StartButton->Click();
    ProcessEvents();
    EXPECT_FALSE(help->Visible());
    TPopupForm* popup = Form->DCInHighlight->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(Form->DCInHighlight->Pinned());
    TMenuItem* settings = Form->MainMenu1->Items()->FindExact(QStringLiteral("&Settings"));
    ASSERT_NE(settings, nullptr);
    TMenuItem* entry = settings->FindExact(QStringLiteral("DC &Power"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->Checked());
    popup->Hide();
}

TEST_F(StartedProgram, TheHelpMenuShowsTheHelpWindowAgainWhereItWasAndLeavesAVisibleOneAlone) {
    Start();
    THelpForm* help = Sup().HelpForm;
    help->SetBounds(30, 40, 500, 260);
    Choose(Form->Howtousethisprogram1);
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(help->BoundsRect(), Bounds(30, 40, 500, 260));
    help->Close();
    EXPECT_FALSE(help->Visible());
    Choose(Form->Howtousethisprogram1);
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(help->BoundsRect(), Bounds(30, 40, 500, 260));
    EXPECT_EQ(help->HelpRich->Lines()->Strings(), HelpParagraphs());
    EXPECT_EQ(Sup().HelpForm, help);
}

TEST_F(StartedProgram, TheHelpMenuShowsTheSupportWindowAgainWhereItWas) {
    Start();
    TTechForm* tech = Sup().TechForm;
    Choose(Form->TechnicalSupport1);
    EXPECT_TRUE(tech->Visible());
    tech->SetBounds(70, 80, tech->Width(), tech->Height());
    tech->CloseButton->Click();
    EXPECT_FALSE(tech->Visible());
    Choose(Form->TechnicalSupport1);
    EXPECT_TRUE(tech->Visible());
    EXPECT_EQ(tech->BoundsRect(), Bounds(70, 80, 313, 149));
    EXPECT_EQ(tech->TechMemo->Lines()->Count(), 3);
}

TEST(HubSupporter, TheHelpMenuDoesNothingBeforeTheWindowsAreBuilt) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    const auto clearIdle = qScopeGuard([] { Application->OnIdle = nullptr; });
    const int formsBefore = Screen->FormCount();
    form->Howtousethisprogram1->Click();
    form->TechnicalSupport1->Click();
    EXPECT_EQ(Screen->FormCount(), formsBefore);
}

namespace {

// The toolkit's timers that run on a hidden window.
QList<QAbstractEventDispatcher::TimerInfo> RunningTimers(HWND Wnd) {
    return QAbstractEventDispatcher::instance()->registeredTimers(Wnd);
}

// One tick of the toolkit's timer Id on a hidden window, given at once, as if it had elapsed.
void Tick(HWND Wnd, int Id) {
    QTimerEvent tick(Id);
    QCoreApplication::sendEvent(Wnd, &tick);
}

} // namespace

// The help window's timer, seen through the timer calls of the program and given its ticks by
// hand, so that no clock is read: nothing before the first idle moment; then one timer of
// 100 ms, identifier 1, on the supporter's own hidden window, started once the build has made
// the windows and worded the header; its first tick shows the help window and stops it.
TEST(HubSupporter, TheHelpWindowOpensAtTheFirstTickOfOneTimerStartedAtTheEndOfTheBuild) {
    QCursor::setPos(QPoint(2, 1020));
    const BrdlinkStandIn driver{BrdlinkStandIn::Kind::Complete};
    std::unique_ptr<TMainForm> form;
    struct AtTheStart {
        bool HelpBuilt;
        bool SupportBuilt;
        QString Header;
    };
    std::vector<AtTheStart> atStarts;
    TimerCallRecorder timers([&](const TTimerCall& Call) {
        if (Call.Kind == TTimerCall::Set && form != nullptr) {
            const TSetupSupporter& sup = *form->SetSup;
            atStarts.push_back(
                {sup.HelpForm != nullptr, sup.TechForm != nullptr,
                 sup.HeaderLabel() != nullptr ? sup.HeaderLabel()->Caption() : QString()});
        }
    });
    const auto cleanUp = qScopeGuard([&] {
        Application->SetMainFormForTesting(nullptr);
        Application->OnIdle = nullptr;
        form.reset();
    });
    Application->OnIdle = nullptr;
    form = std::make_unique<TMainForm>(nullptr);
    Application->SetMainFormForTesting(form.get());
    form->Show();
    ProcessEvents();
    BackendProbe::Widget(form->BoardImage1)->repaint();
    ProcessEvents();
    EXPECT_TRUE(timers.Of(TTimerCall::Set).empty());
    ASSERT_TRUE(Application->OnIdle);

    // The first idle moment.
    bool done = false;
    const TIdleEvent idle = Application->OnIdle;
    idle(Application, done);
    const std::vector<TTimerCall> starts = timers.Of(TTimerCall::Set);
    ASSERT_EQ(starts.size(), 1u);
    const HWND wnd = starts[0].Wnd;
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(starts[0].IDEvent, 1u);
    EXPECT_EQ(starts[0].Elapse, 100u);
    ASSERT_EQ(atStarts.size(), 1u);
    EXPECT_TRUE(atStarts[0].HelpBuilt);
    EXPECT_TRUE(atStarts[0].SupportBuilt);
    EXPECT_EQ(atStarts[0].Header, "KP4-SS-30 Settings Program");
    // The toolkit runs that one timer at that period.
    const auto running = RunningTimers(wnd);
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running[0].interval, 100);
    const THelpForm* help = form->SetSup->HelpForm;
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->Visible());

    // The first tick: the help window shows, and the timer stops.
    timers.Calls.clear();
    Tick(wnd, running[0].timerId);
    EXPECT_TRUE(help->Visible());
    EXPECT_TRUE(timers.Of(TTimerCall::Set).empty());
    const std::vector<TTimerCall> stops = timers.Of(TTimerCall::Kill);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].Wnd, wnd);
    EXPECT_EQ(stops[0].IDEvent, 1u);
    EXPECT_TRUE(RunningTimers(wnd).isEmpty());

    // A second tick reaches the supporter through a timer of the test's own on its window,
    // and does nothing: the help window, closed meanwhile, stays closed.
    form->SetSup->HelpForm->Close();
    ASSERT_EQ(SetTimer(wnd, 1, 60000), 1u);
    const auto again = RunningTimers(wnd);
    ASSERT_EQ(again.size(), 1);
    timers.Calls.clear();
    Tick(wnd, again[0].timerId);
    EXPECT_FALSE(help->Visible());
    EXPECT_TRUE(timers.Of(TTimerCall::Set).empty());
    KillTimer(wnd, 1);
}
