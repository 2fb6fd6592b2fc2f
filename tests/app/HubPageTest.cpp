// The hub board page as a user meets it: its circles, their popups and the per-type menus,
// on the real page built from its stored layout, shown and painted once.

#include "HubPage.h"
#include "BackendProbe.h"
#include "TPopupForm.h"
#include "TestSupport.h"
#include "system/TScreen.h"
#include "template.h"

#include <QApplication>
#include <QSet>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using ::testing::ElementsAre;

namespace {

// Checks one group against the state table: lit flags, popup, owner's pin, close-on-leave and
// the menu entry's check mark.
void ExpectState(const HubPage& Page, Spot S, State Expected) {
    // The entry caption names the group in every failure, together with the state the case
    // expects.
    const QString entry = EntryOf(S);
    SCOPED_TRACE(qPrintable(entry + u' ' + QString::fromLatin1(NameOf(Expected))));
    // Hovering, Pinned and Held all count as open: every member lit and a visible popup. Only Idle
    // is closed.
    const bool open = Expected != State::Idle;
    for (TBoardHighlight* h : Page.Members(S)) {
        EXPECT_EQ(h->Lit(), open) << qPrintable(h->Name());
    }
    // At most one member may hold the popup. None is fine too, such as a group whose popup was
    // never made.
    int owners = 0;
    for (TBoardHighlight* h : Page.Members(S)) {
        owners += h->Popup() != nullptr ? 1 : 0;
    }
    EXPECT_LE(owners, 1);
    // Popup may be nullptr for a group never opened, so Idle accepts either no popup or a hidden
    // one. Open states demand a visible popup.
    TPopupForm* popup = Page.Popup(S);
    if (open) {
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->Visible());
        // Owner is read only on the open path, after the assert has shown that a popup exists. The
        // pin flag is set only in Pinned and Held.
        EXPECT_EQ(Page.Owner(S)->Pinned(), Expected == State::Pinned || Expected == State::Held);
    } else if (popup != nullptr) {
        EXPECT_FALSE(popup->Visible());
    }
    // Close-on-leave is checked whenever a popup exists, even a hidden one. It must be true only
    // in Held and false everywhere else.
    if (popup != nullptr) {
        EXPECT_EQ(popup->CloseOnLeave(), Expected == State::Held);
    }
    // The type menu entry carries a check mark exactly in Pinned and Held. Hovering shows the
    // popup but leaves the entry unchecked.
    EXPECT_EQ(Page.CheckedEntries().contains(entry),
              Expected == State::Pinned || Expected == State::Held);
}

// Returns the I-th member of the Downstream group, in Members order. The cases use indexes 0 to 3,
// so that group needs at least four members, or at() throws.
TBoardHighlight* D(HubPage& P, int I) {
    return P.Members(Spot::Downstream).at(I);
}

} // namespace

// One row of the sequence table. Name becomes the test's name through the generator below, so it
// must be a valid gtest name: letters, digits and underscores only.
struct SequenceCase {
    const char* Name;
    // Events runs against a freshly built page, so no state leaks from one case into the next.
    std::function<void(HubPage&)> Events;
    // Groups not named here end Idle.
    std::map<Spot, State> Expected;
};

// The fixture adds nothing; each case supplies its parameter through GetParam.
class HubPageSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(HubPageSequence, EndsInTheStatesOfTheTable) {
    HubPage page;
    GetParam().Events(page);
    // Counts the groups expected to be open. Comparing this with VisiblePopups catches a popup
    // shown for a group the per-group checks would not flag.
    int open = 0;
    for (Spot s : kAllSpots) {
        const auto it = GetParam().Expected.find(s);
        // A group absent from Expected is taken as Idle.
        const State expected = it != GetParam().Expected.end() ? it->second : State::Idle;
        open += expected != State::Idle ? 1 : 0;
        ExpectState(page, s, expected);
    }
    EXPECT_EQ(page.VisiblePopups(), open);
}

// The generator lambda turns each case's Name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Table, HubPageSequence,
    ::testing::Values(SequenceCase{"EnteringOneMemberLightsTheGroup",
                                   [](HubPage& p) { p.MoveOnto(D(p, 1)); },
                                   {{Spot::Downstream, State::Hovering}}},
                      SequenceCase{"LeavingToTheBoardCloses",
                                   [](HubPage& p) {
                                       // Leaving onto the bare board, not into the popup, closes a
                                       // Hovering group.
                                       p.MoveOnto(D(p, 1));
                                       p.MoveOffCircles();
                                   },
                                   {}},
                      SequenceCase{"ClickPins",
                                   [](HubPage& p) {
                                       // The mouse enters first, so the click meets a Hovering
                                       // group and pins it.
                                       p.MoveOnto(D(p, 2));
                                       p.Click(D(p, 2));
                                   },
                                   {{Spot::Downstream, State::Pinned}}},
                      SequenceCase{"PinnedStaysWhenTheMouseLeaves",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 2));
                                       p.Click(D(p, 2));
                                       p.MoveOffCircles();
                                   },
                                   {{Spot::Downstream, State::Pinned}}},
                      SequenceCase{"PinnedIgnoresEnteringAndLeavingAnotherMember",
                                   [](HubPage& p) {
                                       // Once pinned, entering member 0 and leaving it again
                                       // changes nothing.
                                       p.MoveOnto(D(p, 2));
                                       p.Click(D(p, 2));
                                       p.MoveOffCircles();
                                       p.MoveOnto(D(p, 0));
                                       p.MoveOffCircles();
                                   },
                                   {{Spot::Downstream, State::Pinned}}},
                      SequenceCase{"LeavingIntoThePopupHolds",
                                   [](HubPage& p) {
                                       // Leaving the circle straight into the group's popup turns
                                       // Hovering into Held.
                                       p.MoveOnto(D(p, 3));
                                       p.MoveIntoPopup(Spot::Downstream);
                                   },
                                   {{Spot::Downstream, State::Held}}},
                      SequenceCase{"HeldSurvivesMovesInsideThePopup",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 3));
                                       p.MoveIntoPopup(Spot::Downstream);
                                       // A move between places inside the popup is not a leave, so
                                       // Held stays.
                                       p.MoveWithinPopup(Spot::Downstream);
                                   },
                                   {{Spot::Downstream, State::Held}}},
                      SequenceCase{"HeldClosesWhenTheMouseLeavesThePopup",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 3));
                                       p.MoveIntoPopup(Spot::Downstream);
                                       // Leaving the popup while Held closes it.
                                       p.MoveOutOfPopup(Spot::Downstream);
                                   },
                                   {}},
                      SequenceCase{"DoneCloses",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 1));
                                       p.Click(D(p, 1));
                                       // Done closes the pinned popup and clears its check mark.
                                       p.Done(Spot::Downstream);
                                   },
                                   {}},
                      SequenceCase{"CloseBoxClosesAHeldPopup",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 1));
                                       p.MoveIntoPopup(Spot::Downstream);
                                       // The close box shuts the popup from Held as well as from
                                       // Hovering.
                                       p.CloseBox(Spot::Downstream);
                                   },
                                   {}},
                      SequenceCase{"CloseBoxClosesAHoveringPopup",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 1));
                                       p.CloseBox(Spot::Downstream);
                                   },
                                   {}},
                      SequenceCase{"MovingStraightOntoAnotherMemberReopensUnpinned",
                                   [](HubPage& p) {
                                       // After Done, the mouse re-enters from member 0. Moving on
                                       // to member 1 keeps the group Hovering, not Pinned: the pin
                                       // did not survive the close.
                                       p.MoveOnto(D(p, 1));
                                       p.Click(D(p, 1));
                                       p.Done(Spot::Downstream);
                                       p.MoveOnto(D(p, 0));
                                       p.MoveOnto(D(p, 1));
                                   },
                                   {{Spot::Downstream, State::Hovering}}},
                      SequenceCase{"LeavingAMemberWithoutThePopupClosesIt",
                                   [](HubPage& p) {
                                       // The mouse crosses from member 1 to member 2 inside one
                                       // group. Leaving member 2 for the board still closes the
                                       // whole group.
                                       p.MoveOnto(D(p, 1));
                                       p.MoveOnto(D(p, 2));
                                       p.MoveOffCircles();
                                   },
                                   {}},
                      SequenceCase{"LeavingAMemberWithoutThePopupIntoItHolds",
                                   [](HubPage& p) {
                                       // Leaving member 2 into the popup holds it, just as leaving
                                       // member 1 would.
                                       p.MoveOnto(D(p, 1));
                                       p.MoveOnto(D(p, 2));
                                       p.MoveIntoPopup(Spot::Downstream);
                                   },
                                   {{Spot::Downstream, State::Held}}},
                      SequenceCase{"ClickOnAMemberWithoutThePopupPins",
                                   [](HubPage& p) {
                                       // A click on member 2 pins the group, and the pin outlasts
                                       // the mouse leaving.
                                       p.MoveOnto(D(p, 1));
                                       p.MoveOnto(D(p, 2));
                                       p.Click(D(p, 2));
                                       p.MoveOffCircles();
                                   },
                                   {{Spot::Downstream, State::Pinned}}},
                      SequenceCase{"MenuEntryOpensAnIdleGroupPinned",
                                   [](HubPage& p) { p.Choose("&Downstream Connectors"); },
                                   {{Spot::Downstream, State::Pinned}}},
                      SequenceCase{"MenuEntryPinsAHoveringGroup",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 2));
                                       p.Choose("&Downstream Connectors");
                                   },
                                   {{Spot::Downstream, State::Pinned}}},
                      SequenceCase{"CheckedMenuEntryCloses",
                                   [](HubPage& p) {
                                       // The first choice opens the group pinned and checks the
                                       // entry. The second choice finds the entry checked and
                                       // closes the group.
                                       p.Choose("&Downstream Connectors");
                                       p.Choose("&Downstream Connectors");
                                   },
                                   {}},
                      SequenceCase{"CheckedMenuEntryClosesAHeldPopup",
                                   [](HubPage& p) {
                                       // A Held group's entry is already checked, so choosing it
                                       // closes the popup.
                                       p.MoveOnto(D(p, 3));
                                       p.MoveIntoPopup(Spot::Downstream);
                                       p.Choose("&Downstream Connectors");
                                   },
                                   {}},
                      SequenceCase{"NextClosesAndOpensTheFollowingEntry",
                                   [](HubPage& p) {
                                       // Downstream is entry 2 of the four in the Options menu.
                                       // Next closes it and pins entry 3, Downstream LEDs;
                                       // Previous pins entry 1, Power/Activity LEDs.
                                       p.MoveOnto(D(p, 1));
                                       p.Click(D(p, 1));
                                       p.Next(Spot::Downstream);
                                   },
                                   {{Spot::DownstreamLEDs, State::Pinned}}},
                      SequenceCase{"PreviousClosesAndOpensTheEntryBefore",
                                   [](HubPage& p) {
                                       p.MoveOnto(D(p, 1));
                                       p.Click(D(p, 1));
                                       p.Previous(Spot::Downstream);
                                   },
                                   {{Spot::UpstreamLEDs, State::Pinned}}},
                      SequenceCase{
                          "TwoGroupsOpenAtOnce",
                          [](HubPage& p) {
                              // A pinned group stays open while another group hovers: two popups
                              // show at once.
                              p.MoveOnto(D(p, 1));
                              p.Click(D(p, 1));
                              p.MoveOnto(p.Form->DCInHighlight);
                          },
                          {{Spot::Downstream, State::Pinned}, {Spot::DCPower, State::Hovering}}},
                      SequenceCase{"SingleMemberGroupClickPins",
                                   [](HubPage& p) {
                                       // DCInHighlight stands alone in the DCPower group, per the
                                       // case name.
                                       p.MoveOnto(p.Form->DCInHighlight);
                                       p.Click(p.Form->DCInHighlight);
                                   },
                                   {{Spot::DCPower, State::Pinned}}},
                      SequenceCase{"SingleEntryMenuNextReopensTheSamePopupPinned",
                                   [](HubPage& p) {
                                       // The Settings menu holds one entry, so Next wraps from
                                       // index 0 to (0 + 1) % 1 = 0. The same popup closes and
                                       // reopens pinned, here starting from Held.
                                       p.MoveOnto(p.Form->DCInHighlight);
                                       p.MoveIntoPopup(Spot::DCPower);
                                       p.Next(Spot::DCPower);
                                   },
                                   {{Spot::DCPower, State::Pinned}}},
                      SequenceCase{"SingleEntryMenuPreviousReopensTheSamePopupPinned",
                                   [](HubPage& p) {
                                       p.MoveOnto(p.Form->DCInHighlight);
                                       // Previous wraps the same way, here starting from Hovering.
                                       p.Previous(Spot::DCPower);
                                   },
                                   {{Spot::DCPower, State::Pinned}}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.Name; });

// The page is constructed already shown and painted once. Every Downstream member must be prepared
// by then and point at MainMenu1.
TEST(HubPage, FirstPaintMakesTheTypeMenus) {
    HubPage page;
    for (TBoardHighlight* h : page.Members(Spot::Downstream)) {
        EXPECT_TRUE(h->Prepared()) << qPrintable(h->Name());
        EXPECT_EQ(h->Menu(), page.Form->MainMenu1);
    }
    const TMenuItem* bar = page.Form->MainMenu1->Items();
    // The bar keeps its four top entries. The type menus hang under Settings and Options.
    EXPECT_EQ(Captions(bar), QStringList({"&File", "&Settings", "&Options", "&Help"}));
    EXPECT_EQ(Names(bar), QStringList({"File1", "Settings1", "Options1", "Help1"}));
    EXPECT_EQ(Captions(page.TypeMenu("&Settings")), QStringList({"DC &Power"}));
    // Each name is the caption with its ampersand and other non-alphanumerics dropped, plus 1. For
    // example, "Power/Activity &LEDs" becomes "PowerActivityLEDs1".
    EXPECT_EQ(Names(page.TypeMenu("&Settings")), QStringList({"DCPower1"}));
    EXPECT_EQ(Captions(page.TypeMenu("&Options")),
              QStringList({"&Upstream Connector", "Power/Activity &LEDs", "&Downstream Connectors",
                           "Downstream LEDs"}));
    EXPECT_EQ(Names(page.TypeMenu("&Options")),
              QStringList({"UpstreamConnector1", "PowerActivityLEDs1", "DownstreamConnectors1",
                           "DownstreamLEDs1"}));
    // No group is pinned at start, so no entry is checked.
    EXPECT_TRUE(page.CheckedEntries().isEmpty());
    // The menus belong to the main window, which finds them by name.
    EXPECT_EQ(page.Form->FindComponent("Options1"), page.TypeMenu("&Options"));
    EXPECT_EQ(page.Form->FindComponent("DownstreamLEDs1"), page.Entry("Downstream LEDs"));
}

// The idle moment after the first paint readies the toolkit for the first popup but makes
// none: no popup, no form, and no window that is not a form's.
TEST(HubPage, TheIdleMomentAfterTheFirstPaintMakesNoPopup) {
    // The event loop runs briefly so that the toolkit's idle work after the first paint takes
    // place.
    HubPage page;
    RunEventLoopFor(50);
    for (Spot s : kAllSpots) {
        EXPECT_EQ(page.Popup(s), nullptr);
    }
    // Collects the native window of every form on the screen. Any other top-level widget must be
    // hidden.
    QSet<QWidget*> formWindows;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        // A successful cast would mean a popup form already exists.
        EXPECT_EQ(qobject_cast<const TPopupForm*>(Screen->Forms(i)), nullptr)
            << qPrintable(Screen->Forms(i)->Name());
        formWindows.insert(BackendProbe::Window(Screen->Forms(i)));
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_TRUE(formWindows.contains(window) || !window->isVisible())
            << window->metaObject()->className();
    }
}

TEST(HubPage, ASecondPaintAddsNothing) {
    HubPage page;
    // repaint paints synchronously a second time. The counts must stay 4, 1 and 4, so the menus
    // are not built again on top of the first ones.
    BackendProbe::Widget(page.Board())->repaint();
    EXPECT_EQ(page.TypeMenu("&Options")->Count(), 4);
    EXPECT_EQ(page.TypeMenu("&Settings")->Count(), 1);
    EXPECT_EQ(page.Form->MainMenu1->Items()->Count(), 4);
}

TEST(HubPage, ShowFirstOpensTheDCPowerPopupPinned) {
    HubPage page;
    // The message goes straight to the board; ProcessEvents lets its queued effects run.
    page.Board()->Perform(WM_SHOWFIRST, 0, 0);
    ProcessEvents();
    for (Spot s : kAllSpots) {
        ExpectState(page, s, s == Spot::DCPower ? State::Pinned : State::Idle);
    }
    EXPECT_EQ(page.CheckedEntries(), QStringList({"DC &Power"}));
    // The caption is the entry without its accelerator: "DC &Power" becomes "DC Power".
    EXPECT_EQ(page.Popup(Spot::DCPower)->Caption(), "DC Power");
    // The group's single circle owns the popup.
    EXPECT_EQ(page.Owner(Spot::DCPower), page.Form->DCInHighlight);
}

// Where each group's popup opens: where the layout had its panel, moved as far as the board
// has moved from its layout place (150, 98) by centring itself.
namespace {
// One row of the placement table, used by the placement test below.
struct PlacementCase {
    const char* Name;
    Spot Group;
    int PanelLeft, PanelTop;       // in the layout
    // ClientHeight is compared with the popup as given, and it also fixes the text box's top, as
    // checked at the end of the placement test.
    int ClientWidth, ClientHeight; // the panel's width; its height + 58 + 51
};
} // namespace

class HubPagePlacement : public ::testing::TestWithParam<PlacementCase> {};

// Each group is opened through its menu entry on a fresh page.
TEST_P(HubPagePlacement, PopupTakesThePanelsPlaceMovedWithTheBoard) {
    const PlacementCase& c = GetParam();
    HubPage page;
    page.Choose(EntryOf(c.Group));
    TPopupForm* popup = page.Popup(c.Group);
    ASSERT_NE(popup, nullptr);
    const TBoardImage* board = page.Board();
    ASSERT_EQ(board->LayoutLeft(), 150);
    ASSERT_EQ(board->LayoutTop(), 98);
    // Keeps the panel's offset from the board's layout place. For Downstream: 150 - 760 = -610, so
    // Left = board Left + 610.
    EXPECT_EQ(popup->Left(), board->Left() - (150 - c.PanelLeft));
    // For Downstream: 98 - 368 = -270, so Top = board Top + 270.
    EXPECT_EQ(popup->Top(), board->Top() - (98 - c.PanelTop));
    // Narrow panels give way to the least outer width of 194.
    if (c.ClientWidth >= 194) {
        EXPECT_EQ(popup->ClientWidth(), c.ClientWidth);
    } else {
        EXPECT_EQ(popup->Width(), 194);
    }
    EXPECT_EQ(popup->ClientHeight(), c.ClientHeight);
    // For DCPower: 285 - 50 - 58 = 177.
    EXPECT_EQ(popup->StatusMemo()->Top(), c.ClientHeight - 50 - 58);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HubPagePlacement,
    ::testing::Values(PlacementCase{"Upstream", Spot::Upstream, -120, 304, 242, 118},
                      PlacementCase{"UpstreamLEDs", Spot::UpstreamLEDs, -56, 136, 177, 118},
                      PlacementCase{"DCPower", Spot::DCPower, -48, 464, 176, 285},
                      PlacementCase{"Downstream", Spot::Downstream, 760, 368, 177, 118},
                      PlacementCase{"DownstreamLEDs", Spot::DownstreamLEDs, 760, 144, 177, 118}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.Name; });

// Previous and Next walk the "&Options" menu in its order and wrap around at both ends.
TEST(HubPage, PreviousAndNextWalkTheOptionsMenuRound) {
    // The Options menu order that the walk must follow.
    const QStringList order = {"&Upstream Connector", "Power/Activity &LEDs",
                               "&Downstream Connectors", "Downstream LEDs"};
    const Spot spots[] = {Spot::Upstream, Spot::UpstreamLEDs, Spot::Downstream,
                          Spot::DownstreamLEDs};
    // Each direction runs on its own fresh page.
    for (const bool next : {true, false}) {
        SCOPED_TRACE(next ? "Next" : "Previous");
        HubPage page;
        // Opens Upstream pinned, so visited starts with its checked entry.
        page.Choose(order[0]);
        QStringList visited = page.CheckedEntries();
        int at = 0;
        for (int step = 0; step < 4; ++step) {
            if (next) {
                page.Next(spots[at]);
            } else {
                page.Previous(spots[at]);
            }
            // Previous adds 3, which is -1 modulo 4. For example, from index 0 it lands on 3,
            // Downstream LEDs.
            at = (at + (next ? 1 : 3)) % 4;
            // Exactly one entry is checked after each step. Four steps therefore add four entries
            // and return to the start, five in all.
            visited += page.CheckedEntries();
            for (Spot s : kAllSpots) {
                ExpectState(page, s, s == spots[at] ? State::Pinned : State::Idle);
            }
        }
        EXPECT_EQ(visited, next ? QStringList({order[0], order[1], order[2], order[3], order[0]})
                                : QStringList({order[0], order[3], order[2], order[1], order[0]}));
    }
}

// A click on a circle runs the circle's OnClick first and pins the popup after it: the handler
// finds the popup that the mouse's entry showed, not yet pinned and its entry not yet checked.
// The main window holds the focus when the click comes, so that the pin is seen to take it.
TEST(HubPage, AClickRunsOnClickBeforeThePin) {
    HubPage page;
    TBoardHighlight* dc = page.Form->DCInHighlight;
    // Each field starts at the opposite of what the handler should see, so a handler that never
    // runs fails every check.
    struct Seen {
        int Calls = 0;
        TObject* Sender = nullptr;
        bool Pinned = true;
        bool AccessibleChecked = true;
        bool EntryChecked = true;
        bool PopupVisible = false;
    } seen;
    // The handler records the page as it stands at the moment OnClick runs.
    dc->OnClick = [&](TObject* Sender) {
        ++seen.Calls;
        seen.Sender = Sender;
        seen.Pinned = dc->Pinned();
        seen.AccessibleChecked = dc->AccessibleChecked();
        seen.EntryChecked = page.Entry("DC &Power")->Checked();
        seen.PopupVisible = dc->Popup() != nullptr && dc->Popup()->Visible();
    };
    page.MoveOnto(dc);
    TPopupForm* popup = page.Popup(Spot::DCPower);
    ASSERT_NE(popup, nullptr);
    // The main window must be active before the click. Otherwise the popup gaining activation
    // could not be told apart from it already having focus.
    QWidget* mainWindow = BackendProbe::Window(page.Form.get());
    mainWindow->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == mainWindow; }));

    page.Click(dc);
    // Exactly one call, with the circle as sender. At that moment the popup is visible but still
    // unpinned and its entry unchecked.
    EXPECT_EQ(seen.Calls, 1);
    EXPECT_EQ(seen.Sender, dc);
    EXPECT_TRUE(seen.PopupVisible);
    EXPECT_FALSE(seen.Pinned);
    EXPECT_FALSE(seen.AccessibleChecked);
    EXPECT_FALSE(seen.EntryChecked);

    // Once Click returns, the pin, the accessible check state and the menu mark are all set.
    EXPECT_TRUE(dc->Pinned());
    EXPECT_TRUE(dc->AccessibleChecked());
    EXPECT_EQ(page.CheckedEntries(), QStringList({"DC &Power"}));
    // Pinning makes the popup's window the active one, which the highlight then reports through
    // PopupActive.
    EXPECT_TRUE(
        WaitUntil([&] { return QApplication::activeWindow() == BackendProbe::Window(popup); }));
    EXPECT_TRUE(dc->PopupActive());
}

// Where each group's popup opens on the page, worked out by hand. Maximised on the offscreen
// screen of 1280 by 1024, which draws no window frame, the main window's menu bar (20 pixels)
// and client area fill the screen: the client area is 1280 by 1004, and with the frame of a
// sizeable window (8 and 27 pixels) the outer size is 1288 by 1051. The board, 600 by 484,
// centres on that outer size at ((1288 - 600) div 2, (1051 - 484) div 2) = (344, 283), 194
// right of and 185 below its layout place (150, 98); each popup stands at its panel's layout
// place moved as far, wholly on the screen.
TEST(HubPage, PopupsOpenAtTheirPanelsPlacesMovedWithTheCentredBoard) {
    // Each case pairs a group with its expected top-left corner on the screen.
    struct Case {
        Spot Group;
        TPoint Expected;
    };
    const Case cases[] = {
        {Spot::Upstream, TPoint(74, 489)},        {Spot::UpstreamLEDs, TPoint(138, 321)},
        {Spot::DCPower, TPoint(146, 649)},        {Spot::Downstream, TPoint(954, 553)},
        {Spot::DownstreamLEDs, TPoint(954, 329)},
    };
    HubPage page;
    // These asserts pin down the window sizes that the hand-worked numbers above depend on.
    ASSERT_EQ(page.Form->ClientWidth(), 1280);
    ASSERT_EQ(page.Form->ClientHeight(), 1004);
    ASSERT_EQ(page.Form->Width(), 1288);
    ASSERT_EQ(page.Form->Height(), 1051);
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(EntryOf(c.Group)));
        // Groups are opened one at a time through the menu.
        page.Choose(EntryOf(c.Group));
        TPopupForm* popup = page.Popup(c.Group);
        ASSERT_NE(popup, nullptr);
        // For Upstream: 344 - (150 - (-120)) = 74 and 283 - (98 - 304) = 489.
        EXPECT_EQ(popup->BoundsRect().TopLeft(), c.Expected);
        // Done returns the group to Idle, so only one popup shows during each case.
        page.Done(c.Group);
    }
}
