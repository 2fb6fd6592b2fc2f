/*
 * Tests the helper that puts the board circles' entries into a main menu, and how the circles use
 * those entries. Each fixture builds a form with a main menu and a board image that names that
 * menu, then adds circles as the board's children. No entry exists until the board is painted: the
 * first paint prepares each visible circle, and that adds one entry per group (same exact title
 * and type) under the type's menu, "&Settings", "&Calibration" or "&Options", placed before the
 * menus that follow it. The tests then choose entries through BackendProbe, press the popups'
 * buttons and read back check marks, light, pin and popup visibility. The static functions that
 * place, name, find and add menus are also called directly.
 */
#include "HighlightMenus.h"
#include "BackendProbe.h"
#include "DerivedBoardImage.h"
#include "MarkingTranslator.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "controls/TMainMenu.h"
#include "controls/TMenuItem.h"
#include "graphics/TBitmap.h"
#include "system/TApplication.h"

#include <QCursor>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A form with a main menu, and a board image that names the menu; the circles add their
// entries when the board is first painted.
class HighlightMenusTest : public ::testing::Test {
protected:
    // Builds the layout that every test extends. Centring and auto-size are turned off so that the
    // 700 by 300 bounds set here stay as given, and circles placed at fixed offsets fall inside
    // the board.
    HighlightMenusTest() {
        // Puts the cursor at a fixed screen point, so that each test starts with the mouse in a
        // known place rather than where an earlier test left it.
        QCursor::setPos(QPoint(1270, 1010));
        Form->SetBounds(0, 0, 800, 600);
        Menu = new TMainMenu(Form.get());
        Menu->SetName(QStringLiteral("MainMenu1"));
        Board = new TBoardImage(Form.get());
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetParent(Form.get());
        Board->SetBounds(0, 0, 700, 300);
        // The board names the menu. Without this the circles add no entries, as
        // NoEntriesWithoutABoardImageOrItsMenu shows.
        Board->SetMenu(Menu);
    }

    // Adds a top-level menu to the bar, after the ones already there.
    TMenuItem* AddBarItem(const QString& Name, const QString& Caption) {
        return AddItem(Menu->Items(), Name, Caption);
    }
    // The item is owned by the form, not by its parent menu. Its name therefore takes part in the
    // form's name lookups, and a generated name can never clash with it.
    TMenuItem* AddItem(TMenuItem* Parent, const QString& Name, const QString& Caption) {
        auto* item = new TMenuItem(Form.get());
        item->SetName(Name);
        item->SetCaption(Caption);
        Parent->Add(item);
        return item;
    }
    // A circle added here is the board's last child, so it is painted last and, within its type,
    // its entry comes last.
    TBoardHighlight* AddCircle(const QString& Title, THighlightType Type) {
        auto* h = new TBoardHighlight(Form.get());
        h->SetParent(Board);
        // SetParent has already counted this circle, so the first one sits at x 10, the second at
        // 70 and the third at 130. With a width of 50 this leaves a 10 pixel gap between
        // neighbours; eleven circles fit on the 700 pixel board.
        h->SetBounds(10 + 60 * (Board->ControlCount() - 1), 10, 50, 50);
        h->SetTitle(Title);
        h->SetHighlightType(Type);
        return h;
    }
    // The board's paint paints the circles on it, in its child order.
    void Paint() { BackendProbe::Grab(Board); }

    // The root item of the main menu; its children are the top-level menus.
    TMenuItem* Bar() const { return Menu->Items(); }
    // Returns the first top-level menu whose caption matches exactly, or nullptr. Callers ASSERT
    // on the result before using it.
    TMenuItem* TypeMenu(const QString& Caption) const {
        for (int i = 0; i < Bar()->Count(); ++i) {
            if (Bar()->Items(i)->Caption() == Caption) {
                return Bar()->Items(i);
            }
        }
        return nullptr;
    }

    // Created in the member initialiser, so it already exists when the constructor body runs. It
    // is destroyed after each test, together with everything it owns.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    // Owned by Form.
    TMainMenu* Menu;
    TBoardImage* Board;
};

} // namespace

// One row of the InsertPosition table: the bar's captions, the type to insert, and the index it
// must receive.
struct InsertCase {
    const char* Name;
    QStringList Bar;
    THighlightType Type;
    int Position;
};

class HighlightMenusInsertPosition : public ::testing::TestWithParam<InsertCase> {};

// Builds a bare bar of unnamed captions and asks only for the index. Nothing is inserted, and no
// board or circle is involved.
TEST_P(HighlightMenusInsertPosition, GoesBeforeTheMenusThatFollowIt) {
    TForm owner(nullptr);
    TMainMenu menu(&owner);
    for (const QString& caption : GetParam().Bar) {
        auto* item = new TMenuItem(&owner);
        item->SetCaption(caption);
        menu.Items()->Add(item);
    }
    // The position is an index into the bar's children. It can equal Count, which means the menu
    // is appended.
    EXPECT_EQ(HighlightMenus::InsertPosition(*menu.Items(), GetParam().Type), GetParam().Position);
}

// The expected order is Settings, Calibration, Options, then Help. For example, File, Settings,
// Options, Help puts Calibration at 2, after Settings and before Options. In
// CaptionsCompareExactly neither "Help" nor "&help" equals "&Help", so Settings goes at 3, the
// end. With no follower at all, the menu is appended.
INSTANTIATE_TEST_SUITE_P(
    Table, HighlightMenusInsertPosition,
    ::testing::Values(
        InsertCase{"SettingsBeforeHelp", {"&File", "&Help"}, htSettings, 1},
        InsertCase{"SettingsBeforeOptions", {"&File", "&Options", "&Help"}, htSettings, 1},
        InsertCase{"SettingsBeforeCalibration", {"&File", "&Calibration", "&Help"}, htSettings, 1},
        InsertCase{"CalibrationAfterSettings",
                   {"&File", "&Settings", "&Options", "&Help"},
                   htCalibration,
                   2},
        InsertCase{"OptionsAfterCalibration",
                   {"&File", "&Settings", "&Calibration", "&Help"},
                   htOptions,
                   3},
        InsertCase{"AppendedWithoutAFollower", {"&File", "&Edit"}, htOptions, 2},
        InsertCase{"CaptionsCompareExactly", {"&File", "Help", "&help"}, htSettings, 3},
        InsertCase{"EmptyBar", {}, htCalibration, 0}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return info.param.Name; });

// Checks that the smallest unused positive number is appended to the base. With nothing taken this
// gives Options1. With options1 and Options3 taken it gives Options2. Once OPTIONS2 is added, 1, 2
// and 3 are all held in some case, so the answer is Options4.
TEST(HighlightMenus, SmallestFreeNameSkipsNamesInAnyCase) {
    TForm owner(nullptr);
    EXPECT_EQ(HighlightMenus::SmallestFreeName(owner, "Options"), "Options1");
    TComponent first(&owner);
    first.SetName("options1");
    TComponent third(&owner);
    third.SetName("Options3");
    EXPECT_EQ(HighlightMenus::SmallestFreeName(owner, "Options"), "Options2");
    TComponent second(&owner);
    second.SetName("OPTIONS2");
    EXPECT_EQ(HighlightMenus::SmallestFreeName(owner, "Options"), "Options4");
}

struct BarCase {
    const char* Name;
    QStringList Bar;
    std::vector<THighlightType> Circles; // in child order
    QStringList Expected;
};

// Joins the menu fixture to a parameter, so each row runs on a fresh form, menu and board.
class HighlightMenusBar : public HighlightMenusTest,
                          public ::testing::WithParamInterface<BarCase> {};

// The type menus must end up in one fixed order, whatever order the circles are painted in.
TEST_P(HighlightMenusBar, TypeMenusStandInTheirOrderWhateverOrderTheyAreMadeIn) {
    int n = 0;
    for (const QString& caption : GetParam().Bar) {
        // Bar names such as Bar1 cannot collide with the generated names (Settings1, Options1 and
        // so on) checked elsewhere.
        AddBarItem(QStringLiteral("Bar%1").arg(++n), caption);
    }
    for (THighlightType type : GetParam().Circles) {
        // The counter carries on from the bar items, so every circle gets a different title and
        // forms its own group. Only the type menus are compared here.
        AddCircle(QStringLiteral("Spot %1").arg(++n), type);
    }
    // The entries, and the type menus they need, are made by this first paint and not by
    // AddCircle.
    Paint();
    EXPECT_EQ(Captions(Bar()), GetParam().Expected);
}

// Every row creates its types in a different order, yet the bar always reads Settings,
// Calibration, Options before Help. Without a Help menu the type menus are appended in that same
// order. In OneMenuPerType, three Options circles share a single "&Options" menu.
INSTANTIATE_TEST_SUITE_P(
    Table, HighlightMenusBar,
    ::testing::Values(
        BarCase{"OptionsSettingsCalibration",
                {"&File", "&Help"},
                {htOptions, htSettings, htCalibration},
                {"&File", "&Settings", "&Calibration", "&Options", "&Help"}},
        BarCase{"CalibrationOptionsSettings",
                {"&File", "&Help"},
                {htCalibration, htOptions, htSettings},
                {"&File", "&Settings", "&Calibration", "&Options", "&Help"}},
        BarCase{"SettingsCalibrationOptions",
                {"&File", "&Help"},
                {htSettings, htCalibration, htOptions},
                {"&File", "&Settings", "&Calibration", "&Options", "&Help"}},
        BarCase{
            "NoHelpMenu", {"&File"}, {htOptions, htSettings}, {"&File", "&Settings", "&Options"}},
        BarCase{"EmptyBar", {}, {htCalibration, htSettings}, {"&Settings", "&Calibration"}},
        BarCase{"OneMenuPerType",
                {"&Help"},
                {htOptions, htOptions, htSettings, htOptions},
                {"&Settings", "&Options", "&Help"}}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.Name; });

// Five circles make four entries. The second Options "Ports" joins the first one's group and adds
// nothing, while the Settings "Ports" is a group of its own.
TEST_F(HighlightMenusTest, EntriesFollowTheChildOrderOneForEachGroup) {
    AddBarItem("File1", "&File");
    AddBarItem("Help1", "&Help");
    AddCircle("&Upstream Connector", htOptions);
    AddCircle("Ports", htOptions);
    AddCircle("DC &Power", htSettings);
    AddCircle("Ports", htOptions);
    AddCircle("Ports", htSettings); // same title, another type: another group
    Paint();
    ASSERT_NE(TypeMenu("&Options"), nullptr);
    ASSERT_NE(TypeMenu("&Settings"), nullptr);
    // Type menus are named after the type plus the smallest free number.
    EXPECT_EQ(TypeMenu("&Options")->Name(), "Options1");
    EXPECT_EQ(TypeMenu("&Settings")->Name(), "Settings1");
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"&Upstream Connector", "Ports"}));
    // Entry names drop the characters that cannot go into a name: "&Upstream Connector" becomes
    // UpstreamConnector1.
    EXPECT_EQ(Names(TypeMenu("&Options")), QStringList({"UpstreamConnector1", "Ports1"}));
    EXPECT_EQ(Captions(TypeMenu("&Settings")), QStringList({"DC &Power", "Ports"}));
    // "DC &Power" becomes DCPower1. The Settings "Ports" gets Ports2, because the Options entry
    // already holds Ports1 on the same form.
    EXPECT_EQ(Names(TypeMenu("&Settings")), QStringList({"DCPower1", "Ports2"}));
    // Checks one entry of each type: both are owned by the form, start unchecked and carry a click
    // handler.
    for (TMenuItem* entry : {TypeMenu("&Options")->Items(0), TypeMenu("&Settings")->Items(1)}) {
        EXPECT_EQ(entry->Owner(), Form.get());
        EXPECT_FALSE(entry->Checked());
        EXPECT_TRUE(static_cast<bool>(entry->OnClick));
    }
    EXPECT_EQ(TypeMenu("&Options")->Owner(), Form.get());
}

// Components the form already holds push the generated names up by one, whatever case those
// components use.
TEST_F(HighlightMenusTest, NamesTakenAlreadyMoveToTheNextNumber) {
    AddBarItem("Help1", "&Help");
    // Names are compared without regard to case.
    TComponent taken(Form.get());
    taken.SetName("options1");
    TComponent alsoTaken(Form.get());
    alsoTaken.SetName("DCPower1");
    AddCircle("Spot", htOptions);
    AddCircle("DC &Power", htOptions);
    Paint();
    ASSERT_NE(TypeMenu("&Options"), nullptr);
    // options1 is taken, so the type menu becomes Options2.
    EXPECT_EQ(TypeMenu("&Options")->Name(), "Options2");
    // DCPower1 is taken, so the entry becomes DCPower2. Spot1 was free.
    EXPECT_EQ(Names(TypeMenu("&Options")), QStringList({"Spot1", "DCPower2"}));
}

// A circle with an empty title still causes its type menu to be made, but it gets no entry.
TEST_F(HighlightMenusTest, EmptyTitleLeavesAnEmptyTypeMenu) {
    AddBarItem("Help1", "&Help");
    AddCircle("", htCalibration);
    Paint();
    ASSERT_NE(TypeMenu("&Calibration"), nullptr);
    EXPECT_EQ(TypeMenu("&Calibration")->Count(), 0);
    EXPECT_EQ(TypeMenu("&Calibration")->Name(), "Calibration1");
}

// Titles with no letters must still give names that are valid identifiers and unique on the form.
TEST_F(HighlightMenusTest, TitleWithoutLettersGetsAValidName) {
    AddCircle("2024", htOptions);
    AddCircle("1-2", htOptions);
    Paint();
    ASSERT_NE(TypeMenu("&Options"), nullptr);
    ASSERT_EQ(TypeMenu("&Options")->Count(), 2);
    // A valid name starts with a letter or an underscore and continues with letters, digits or
    // underscores.
    const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (int i = 0; i < 2; ++i) {
        const TMenuItem* entry = TypeMenu("&Options")->Items(i);
        EXPECT_TRUE(identifier.match(entry->Name()).hasMatch()) << qPrintable(entry->Name());
        // FindComponent finds the entry by that name, so the name is unique among the form's
        // components.
        EXPECT_EQ(Form->FindComponent(entry->Name()), entry);
    }
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"2024", "1-2"}));
}

// A type menu already in the layout, matched by its exact caption, is reused. The bar gains no
// second "&Options", and the entry goes after the layout's own item.
TEST_F(HighlightMenusTest, ExistingTypeMenuOfTheLayoutTakesTheEntries) {
    TMenuItem* options = AddBarItem("MyOptions", "&Options");
    AddItem(options, "Plain", "Plain item");
    AddBarItem("Help1", "&Help");
    AddCircle("Spot", htOptions);
    Paint();
    EXPECT_EQ(Captions(Bar()), QStringList({"&Options", "&Help"}));
    EXPECT_EQ(Captions(options), QStringList({"Plain item", "Spot"}));
}

// Without a menu nothing is added to the bar, but the circle is still prepared. Preparation does
// not depend on the menu.
TEST_F(HighlightMenusTest, NoEntriesWithoutABoardImageOrItsMenu) {
    Board->SetMenu(nullptr);
    TBoardHighlight* onBoard = AddCircle("Spot", htOptions);
    Paint();
    EXPECT_EQ(Bar()->Count(), 0);
    EXPECT_EQ(onBoard->Menu(), nullptr);
    EXPECT_TRUE(onBoard->Prepared());
}

// A hidden circle is not painted, so it is neither prepared nor given an entry. Once it is shown
// and painted, its entry is appended after Shown's. Entry order follows the first paint, not the
// child order.
TEST_F(HighlightMenusTest, UnpaintedCircleHasNoEntryYet) {
    TBoardHighlight* hidden = AddCircle("Hidden", htOptions);
    hidden->SetVisible(false);
    AddCircle("Shown", htOptions);
    Paint();
    ASSERT_NE(TypeMenu("&Options"), nullptr);
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"Shown"}));
    EXPECT_FALSE(hidden->Prepared());
    hidden->SetVisible(true);
    Paint();
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"Shown", "Hidden"}));
}

// The entry belongs to the member that made it (the first child). Here the second member opens and
// pins the group's popup, and the check mark still follows.
TEST_F(HighlightMenusTest, CheckMarkFollowsThePinOfTheGroup) {
    TBoardHighlight* maker = AddCircle("Ports", htOptions);
    TBoardHighlight* other = AddCircle("Ports", htOptions);
    Paint();
    TMenuItem* entry = TypeMenu("&Options")->Items(0);
    // The member that did not make the entry opens and pins the popup.
    other->Perform(CM_MOUSEENTER, 0, 0);
    // Only the member that was entered builds a popup.
    ASSERT_NE(other->Popup(), nullptr);
    EXPECT_FALSE(entry->Checked());
    // Clicking pins the popup, and the pin is what checks the entry.
    other->Click();
    EXPECT_TRUE(entry->Checked());
    // Choosing the checked entry runs on the maker, which has no popup: the owner closes it.
    BackendProbe::Action(entry)->trigger();
    EXPECT_FALSE(other->Popup()->Visible());
    EXPECT_FALSE(entry->Checked());
    EXPECT_FALSE(maker->Lit());
    EXPECT_FALSE(other->Lit());
    // Closing did not make the entry's maker build a popup of its own.
    EXPECT_EQ(maker->Popup(), nullptr);
}

// The type menu is found by its exact caption: a menu of the form's own, captioned alike but
// for case and holding an item of the circle's title, is left alone.
TEST_F(HighlightMenusTest, AMenuCaptionedAlikeButForCaseIsNotTheTypeMenu) {
    // This menu differs from the type caption only in case, so it is not taken as the type menu
    // and a new "&Options" is made beside it.
    TMenuItem* own = AddBarItem("MyOptions", "&options");
    TMenuItem* ownPorts = AddItem(own, "OwnPorts", "Ports");
    TBoardHighlight* circle = AddCircle("Ports", htOptions);
    Paint();
    ASSERT_NE(TypeMenu("&Options"), nullptr);
    // The new type menu holds only the circle's entry.
    ASSERT_EQ(Captions(TypeMenu("&Options")), QStringList({"Ports"}));
    circle->Perform(CM_MOUSEENTER, 0, 0);
    ASSERT_NE(circle->Popup(), nullptr);
    circle->Click();
    EXPECT_TRUE(TypeMenu("&Options")->Items(0)->Checked());
    // The form's own "Ports" item, under the lower-case menu, never gets the check mark.
    EXPECT_FALSE(ownPorts->Checked());
}

TEST_F(HighlightMenusTest, EntryOfAGroupWithoutPopupsOnlyLightsIt) {
    TBoardHighlight* a = AddCircle("Quiet", htOptions);
    TBoardHighlight* b = AddCircle("Quiet", htOptions);
    // Neither member of the group may build a popup, so choosing the entry cannot open or pin one.
    a->SetCreatePopup(false);
    b->SetCreatePopup(false);
    Paint();
    TMenuItem* entry = TypeMenu("&Options")->Items(0);
    BackendProbe::Action(entry)->trigger();
    EXPECT_EQ(a->Popup(), nullptr);
    EXPECT_EQ(b->Popup(), nullptr);
    // With no popup there is no pin, and so no check mark.
    EXPECT_FALSE(entry->Checked());
    // The simulated leave is not the user's: the group stays lit, also when chosen again.
    EXPECT_TRUE(a->Lit());
    EXPECT_TRUE(b->Lit());
    BackendProbe::Action(entry)->trigger();
    EXPECT_TRUE(a->Lit());
    // A real visit of the mouse ends with the group dark.
    b->Perform(CM_MOUSEENTER, 0, 0);
    b->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(a->Lit());
    EXPECT_FALSE(b->Lit());
}

// The looks and the menu entry are made once, at the first paint: a later change of type
// leaves the circle's pixels and the menu bar as they were.
TEST_F(HighlightMenusTest, TypeChangedAfterTheFirstPaintChangesNeitherLookNorMenu) {
    AddCircle("Spot", htOptions);
    TBoardHighlight* circle = AddCircle("Port", htSettings);
    Paint();
    // Grabs only the circle's own rectangle, so the check is on its looks alone.
    const QImage before = BackendProbe::Grab(Board, circle->BoundsRect());
    const QStringList bar = Captions(Bar());
    const QStringList settings = Captions(TypeMenu("&Settings"));
    const QStringList options = Captions(TypeMenu("&Options"));
    ASSERT_EQ(bar, QStringList({"&Settings", "&Options"}));

    // Calibration had no menu before. The bar must still not gain "&Calibration".
    circle->SetHighlightType(htCalibration);
    Paint();
    EXPECT_EQ(BackendProbe::Grab(Board, circle->BoundsRect()), before);
    EXPECT_EQ(Captions(Bar()), bar);
    EXPECT_EQ(Captions(TypeMenu("&Settings")), settings);
    EXPECT_EQ(Captions(TypeMenu("&Options")), options);
    // Setting the type back to Options must not add a second entry to "&Options" either.
    circle->SetHighlightType(htOptions);
    Paint();
    EXPECT_EQ(BackendProbe::Grab(Board, circle->BoundsRect()), before);
    EXPECT_EQ(Captions(TypeMenu("&Options")), options);
}

// A first paint whose preparation fails leaves the circle unprepared, and the next paint
// prepares it: the looks are made and the entry added then, once.
TEST_F(HighlightMenusTest, AFailedFirstPaintIsRetriedAtTheNextPaint) {
    TBoardHighlight* circle = AddCircle("Port", htOptions);
    // A look of 24 bits cannot be shaded, so the preparation fails at the first paint.
    auto& idle = const_cast<TBitmap&>(circle->IdleImage());
    idle.SetPixelFormat(pf24bit);
    std::vector<std::string> reported;
    // The test's own exception handler is saved here and put back once the paint has run.
    const TExceptionEvent testsOwn = Application->OnException;
    // Records each reported exception's message instead of letting it pass to the saved handler.
    Application->OnException = [&](TObject*, const std::exception& E) {
        reported.emplace_back(E.what());
    };
    Paint();
    // Lets any report that is still queued reach the recording handler before the saved handler is
    // put back.
    ProcessEvents();
    Application->OnException = testsOwn;
    // Exactly one failure is reported for the one circle. The circle stays unprepared, so the next
    // paint tries again.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(circle->Prepared());

    // A 32 bit look can be shaded, so the next paint succeeds.
    idle.SetPixelFormat(pf32bit);
    Paint();
    EXPECT_TRUE(circle->Prepared());
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"Port"}));
    // A third paint finds the circle prepared and adds no second entry.
    Paint();
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"Port"}));
}

// The entries belong to the main window and outlive a circle that goes earlier: choosing its
// entry, or reaching it with Next, then does nothing.
TEST_F(HighlightMenusTest, EntryOfADestroyedCircleDoesNothing) {
    // The two entries stand in child order: Gone first, Stays second.
    TBoardHighlight* gone = AddCircle("Gone", htOptions);
    TBoardHighlight* stays = AddCircle("Stays", htOptions);
    Paint();
    TMenuItem* goneEntry = TypeMenu("&Options")->Items(0);
    ASSERT_EQ(goneEntry->Caption(), "Gone");
    // The entry is owned by the form, so it stays in the menu after its circle is deleted.
    delete gone;
    BackendProbe::Action(goneEntry)->trigger();
    // Choosing the orphaned entry neither opens anything nor checks it.
    EXPECT_FALSE(goneEntry->Checked());

    // Opens Stays' popup through its own entry. Next from index 1 wraps to index 0, which is
    // Gone's orphaned entry.
    BackendProbe::Action(TypeMenu("&Options")->Items(1))->trigger();
    ASSERT_NE(stays->Popup(), nullptr);
    stays->Popup()->NextButton()->Click();
    // The walk has closed Stays' popup and unlit it, while the orphaned entry opened nothing in
    // its place.
    EXPECT_FALSE(stays->Popup()->Visible());
    EXPECT_FALSE(stays->Lit());
}

// Walking with Previous and Next through a type menu that the layout already holds, with items
// that have no handler: the walk passes over them.
struct WalkCase {
    // Printed as the row's name.
    const char* Name;
    QStringList Menu; // "-" stands for an item without a handler, others are circles' titles
    // Title of the circle whose entry is chosen first.
    const char* From;
    // True walks with Next, false with Previous.
    bool Next;
    // Title of the one circle expected to be lit, pinned and checked at the end.
    const char* To;
};

class HighlightMenusWalk : public HighlightMenusTest,
                           public ::testing::WithParamInterface<WalkCase> {};

// Builds an Options menu that mixes plain items with circle entries, opens one entry, walks one
// step and checks that exactly the target is open.
TEST_P(HighlightMenusWalk, StepsToTheNeighbourThatHasAHandler) {
    const WalkCase& c = GetParam();
    // The layout's own Options menu, with a name of its own, so that the circles put their entries
    // into it.
    TMenuItem* options = AddBarItem("Options9", "&Options");
    int plain = 0;
    std::map<QString, TBoardHighlight*> circles;
    for (const QString& item : c.Menu) {
        if (item == "-") {
            // Plain items get distinct names, since each is owned by the form.
            AddItem(options, QStringLiteral("Plain%1").arg(++plain), QStringLiteral("Plain"));
        } else {
            circles[item] = AddCircle(item, htOptions);
        }
    }
    // After this paint every circle entry stands after all the plain items.
    Paint();
    // The circles' entries follow the plain items; put them in the order of the case.
    for (int i = 0; i < c.Menu.size(); ++i) {
        if (c.Menu[i] != "-") {
            TMenuItem* entry = nullptr;
            for (int j = 0; j < options->Count(); ++j) {
                if (options->Items(j)->Caption() == c.Menu[i]) {
                    entry = options->Items(j);
                }
            }
            ASSERT_NE(entry, nullptr);
            // Moves each entry to the index its title has in the row. Indices are handled in
            // ascending order, so earlier places are already settled. For example, with "-", A, B,
            // "-" the menu starts as Plain1, Plain2, A, B; then A goes to 1, giving Plain1, A,
            // Plain2, B; then B goes to 2, giving Plain1, A, B, Plain2.
            options->Remove(entry);
            options->Insert(i, entry);
        }
    }
    // The menu holds exactly one item per row element: no stray entry was made.
    ASSERT_EQ(Captions(options).size(), c.Menu.size());

    TBoardHighlight* from = circles.at(c.From);
    // Choosing the entry opens and pins From's popup and checks its entry.
    BackendProbe::Action(options->Items(c.Menu.indexOf(c.From)))->trigger();
    ASSERT_NE(from->Popup(), nullptr);
    ASSERT_TRUE(from->Popup()->Visible());
    if (c.Next) {
        from->Popup()->NextButton()->Click();
    } else {
        from->Popup()->PreviousButton()->Click();
    }
    // Only the target may be lit, open, pinned and checked. Every other circle must be dark,
    // closed and unchecked.
    for (const auto& [title, circle] : circles) {
        const bool open = title == c.To;
        EXPECT_EQ(circle->Lit(), open) << qPrintable(title);
        EXPECT_EQ(circle->Popup() != nullptr && circle->Popup()->Visible(), open)
            << qPrintable(title);
        if (open) {
            EXPECT_TRUE(circle->Pinned()) << qPrintable(title);
        }
        EXPECT_EQ(options->Items(c.Menu.indexOf(title))->Checked(), open) << qPrintable(title);
    }
}

// The walk wraps at both ends and skips items without a handler. In
// OnlyPlainNeighboursReopenItself, A's only neighbours are plain, so the walk comes back to A and
// it ends open.
INSTANTIATE_TEST_SUITE_P(
    Table, HighlightMenusWalk,
    ::testing::Values(WalkCase{"NextPlain", {"A", "B", "C"}, "A", true, "B"},
                      WalkCase{"NextWraps", {"A", "B", "C"}, "C", true, "A"},
                      WalkCase{"PreviousWraps", {"A", "B", "C"}, "A", false, "C"},
                      WalkCase{"NextSkipsAPlainItem", {"A", "-", "B"}, "A", true, "B"},
                      WalkCase{"NextWrapsPastPlainItems", {"-", "A", "B", "-"}, "B", true, "A"},
                      WalkCase{"PreviousSkipsPlainItems", {"A", "-", "-", "B"}, "B", false, "A"},
                      WalkCase{"OnlyPlainNeighboursReopenItself", {"-", "A", "-"}, "A", true, "A"}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.Name; });

// Without a menu there are no entries to walk to. The buttons then leave the popup open, pinned
// and lit.
TEST_F(HighlightMenusTest, WithoutAMenuPreviousAndNextLeaveThePopupOpen) {
    Board->SetMenu(nullptr);
    TBoardHighlight* circle = AddCircle("Spot", htOptions);
    Paint();
    circle->Perform(CM_MOUSEENTER, 0, 0);
    circle->Click();
    ASSERT_NE(circle->Popup(), nullptr);
    circle->Popup()->NextButton()->Click();
    circle->Popup()->PreviousButton()->Click();
    EXPECT_TRUE(circle->Popup()->Visible());
    EXPECT_TRUE(circle->Pinned());
    EXPECT_TRUE(circle->Lit());
}

// A circle without a title has no entry: the walk finds nothing and leaves its popup alone.
// (Settings: an untitled Options popup would take the untitled test form, Tag 0, for its own.)
TEST_F(HighlightMenusTest, WithoutAnEntryPreviousAndNextLeaveThePopupOpen) {
    // This circle makes the "&Settings" menu, so a menu exists for the walk to search.
    AddCircle("Spot", htSettings);
    TBoardHighlight* untitled = AddCircle("", htSettings);
    Paint();
    // The untitled circle has no entry in the menu.
    ASSERT_EQ(Captions(TypeMenu("&Settings")), QStringList({"Spot"}));
    untitled->Perform(CM_MOUSEENTER, 0, 0);
    untitled->Click();
    ASSERT_NE(untitled->Popup(), nullptr);
    untitled->Popup()->NextButton()->Click();
    untitled->Popup()->PreviousButton()->Click();
    EXPECT_TRUE(untitled->Popup()->Visible());
    EXPECT_TRUE(untitled->Pinned());
    EXPECT_TRUE(untitled->Lit());
}

// The menus are made once: a title changed after the first paint neither renames the entry
// nor adds one, and the entry then belongs to no group.
TEST_F(HighlightMenusTest, ATitleChangedAfterTheFirstPaintLeavesTheMenuAsItWas) {
    // Checks that the menus are built from the titles at the first paint only.
    TBoardHighlight* circle = AddCircle("Spot", htOptions);
    Paint();
    circle->SetTitle(QStringLiteral("Other"));
    // Forces another paint, so that a paint with the new title really happens.
    circle->Invalidate();
    Paint();
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"Spot"}));
    circle->Perform(CM_MOUSEENTER, 0, 0);
    // Pins the renamed circle. Its group ("Other") has no entry, so the "Spot" entry stays
    // unchecked.
    circle->Click();
    EXPECT_FALSE(TypeMenu("&Options")->Items(0)->Checked());
}

// Only a board of the exact class name makes menus and groups: on a derived one, named alike
// but for one letter's case, each circle acts alone, as under any other parent.
TEST_F(HighlightMenusTest, CirclesOnADerivedBoardMakeNoEntriesAndNoGroup) {
    // TBoardimage differs from TBoardImage only by case. The circles on it make no menus, even
    // though it names the same menu.
    auto* derived = new TBoardimage(Form.get());
    derived->SetCenterOnForm(false);
    derived->SetAutoSize(false);
    derived->SetParent(Form.get());
    derived->SetBounds(0, 310, 700, 200);
    derived->SetMenu(Menu);
    std::vector<TBoardHighlight*> twins;
    for (int i = 0; i < 2; ++i) {
        auto* h = new TBoardHighlight(Form.get());
        h->SetParent(derived);
        // Placed by index, because the fixture's AddCircle puts circles on the fixture's own
        // board.
        h->SetBounds(10 + 60 * i, 10, 50, 50);
        h->SetTitle(QStringLiteral("Twin"));
        h->SetHighlightType(htOptions);
        twins.push_back(h);
    }
    BackendProbe::Grab(derived);
    // The bar stays empty after the derived board is painted.
    EXPECT_EQ(Bar()->Count(), 0);
    twins[0]->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(twins[0]->Lit());
    // The twin shares the title and the type, yet does not light: the circles do not form a group
    // here.
    EXPECT_FALSE(twins[1]->Lit());
}

// ---- Titles that stand in two type menus --------------------------------------------------

namespace {

// "Alpha" is a place of two types; each type has others beside it. In child order, so in menu
// order: "&Options" holds Alpha, Beta, Delta and "&Settings" holds Alpha, Gamma; the bar shows
// "&Settings" first, so an entry looked for by its caption alone would be found there.
class HighlightMenusTwoTypes : public HighlightMenusTest {
protected:
    // Keys combine the type menu caption and the title. They are the names the helpers below look
    // things up by.
    HighlightMenusTwoTypes() {
        const struct {
            const char* Key;
            const char* Title;
            THighlightType Type;
        } circles[] = {{"&Options/Alpha", "Alpha", htOptions},
                       {"&Settings/Alpha", "Alpha", htSettings},
                       {"&Options/Beta", "Beta", htOptions},
                       {"&Settings/Gamma", "Gamma", htSettings},
                       {"&Options/Delta", "Delta", htOptions}};
        for (const auto& c : circles) {
            Circles[QString::fromLatin1(c.Key)] = AddCircle(QString::fromLatin1(c.Title), c.Type);
        }
        // One paint after every circle has been added, so the entries follow the child order.
        Paint();
    }

    // "&Options/Alpha": the entry Alpha of the "&Options" menu.
    TMenuItem* Entry(const QString& Key) const {
        // Each key holds exactly one slash: the menu caption before it, the entry caption after
        // it. Returns nullptr if either the menu or the entry is missing.
        const QStringList parts = Key.split(u'/');
        const TMenuItem* menu = TypeMenu(parts[0]);
        for (int j = 0; menu != nullptr && j < menu->Count(); ++j) {
            if (menu->Items(j)->Caption() == parts[1]) {
                return menu->Items(j);
            }
        }
        return nullptr;
    }
    // An ASSERT failure in this void helper only ends the helper. The calling test goes on to its
    // next check.
    void Choose(const QString& Key) {
        TMenuItem* entry = Entry(Key);
        ASSERT_NE(entry, nullptr) << qPrintable(Key);
        BackendProbe::Action(entry)->trigger();
        // Lets any queued events run before the test reads the state back.
        ProcessEvents();
    }
    // nullptr until that circle has built a popup.
    TPopupForm* PopupOf(const QString& Key) const { return Circles.at(Key)->Popup(); }
    // Reads in bar order, then in item order. Because "&Settings" stands first on the bar, its
    // entry is listed before the Options one.
    QStringList CheckedEntries() const {
        QStringList checked;
        for (int i = 0; i < Bar()->Count(); ++i) {
            for (int j = 0; j < Bar()->Items(i)->Count(); ++j) {
                if (Bar()->Items(i)->Items(j)->Checked()) {
                    checked.append(Bar()->Items(i)->Caption() + u'/' +
                                   Bar()->Items(i)->Items(j)->Caption());
                }
            }
        }
        return checked;
    }
    // The circles whose popup is open, each also pinned and lit.
    QStringList OpenPopups() const {
        // Also checks a rule: an open popup's circle is pinned and lit, and every other circle is
        // dark.
        QStringList open;
        for (const auto& [key, circle] : Circles) {
            if (circle->Popup() != nullptr && circle->Popup()->Visible()) {
                EXPECT_TRUE(circle->Pinned()) << qPrintable(key);
                EXPECT_TRUE(circle->Lit()) << qPrintable(key);
                open.append(key);
            } else {
                EXPECT_FALSE(circle->Lit()) << qPrintable(key);
            }
        }
        // Sorted by key, so "&Options/..." comes before "&Settings/..." whatever the map or bar
        // order.
        open.sort();
        return open;
    }

    // Fixed by the constructor, and never changed after it.
    std::map<QString, TBoardHighlight*> Circles;
};

} // namespace

TEST_F(HighlightMenusTwoTypes, EachTypeMenuHoldsItsOwnAlpha) {
    // Settings is inserted before Options even though the first circle is an Options one.
    EXPECT_EQ(Captions(Bar()), QStringList({"&Settings", "&Options"}));
    EXPECT_EQ(Captions(TypeMenu("&Settings")), QStringList({"Alpha", "Gamma"}));
    EXPECT_EQ(Captions(TypeMenu("&Options")), QStringList({"Alpha", "Beta", "Delta"}));
}

// Choosing, choosing again to close, in either order: each entry acts on its own type's popup.
TEST_F(HighlightMenusTwoTypes, ChoosingAnAlphaOpensAndClosesThatTypesPopup) {
    Choose("&Options/Alpha");
    EXPECT_EQ(OpenPopups(), QStringList({"&Options/Alpha"}));
    EXPECT_EQ(CheckedEntries(), QStringList({"&Options/Alpha"}));
    // Choosing the Options Alpha entry did not touch the Settings circle of the same title.
    EXPECT_EQ(PopupOf("&Settings/Alpha"), nullptr);

    Choose("&Settings/Alpha");
    EXPECT_EQ(OpenPopups(), QStringList({"&Options/Alpha", "&Settings/Alpha"}));
    EXPECT_EQ(CheckedEntries(), QStringList({"&Settings/Alpha", "&Options/Alpha"}));
    ASSERT_NE(PopupOf("&Settings/Alpha"), nullptr);
    ASSERT_NE(PopupOf("&Options/Alpha"), nullptr);
    // The two popups share their caption and are told apart by Tag: 1 here and 0 for Options.
    EXPECT_EQ(PopupOf("&Settings/Alpha")->Tag(), 1);
    EXPECT_EQ(PopupOf("&Options/Alpha")->Tag(), 0);

    // The checked entry closes its own popup only.
    Choose("&Options/Alpha");
    // Choosing a checked entry closes only that type's popup.
    EXPECT_EQ(OpenPopups(), QStringList({"&Settings/Alpha"}));
    EXPECT_EQ(CheckedEntries(), QStringList({"&Settings/Alpha"}));
    Choose("&Settings/Alpha");
    EXPECT_TRUE(OpenPopups().isEmpty());
    EXPECT_TRUE(CheckedEntries().isEmpty());
}

// The popup's own close box, too, clears its own type's entry.
TEST_F(HighlightMenusTwoTypes, ClosingAPopupUnchecksItsOwnEntry) {
    // Each round opens both Alphas, closes one popup's window and then finishes the other, so that
    // the next round starts with nothing open.
    for (const char* closed : {"&Settings/Alpha", "&Options/Alpha"}) {
        SCOPED_TRACE(closed);
        Choose("&Options/Alpha");
        Choose("&Settings/Alpha");
        ASSERT_NE(PopupOf(closed), nullptr);
        // Closes the window directly, as its close box would, instead of pressing Done.
        BackendProbe::Window(PopupOf(closed))->close();
        ProcessEvents();
        const QString left = QString::fromLatin1(closed) == "&Options/Alpha"
                                 ? QStringLiteral("&Settings/Alpha")
                                 : QStringLiteral("&Options/Alpha");
        EXPECT_EQ(OpenPopups(), QStringList({left}));
        EXPECT_EQ(CheckedEntries(), QStringList({left}));
        // Done closes the remaining popup, so the next round starts clean.
        PopupOf(left)->DoneButton()->Click();
    }
}

TEST_F(HighlightMenusTwoTypes, CheckMenuEntryChecksTheEntryOfItsOwnType) {
    // A circle checks only the entry in its own type's menu, even though both type menus hold an
    // "Alpha".
    Circles.at("&Options/Alpha")->CheckMenuEntry(true);
    EXPECT_EQ(CheckedEntries(), QStringList({"&Options/Alpha"}));
    Circles.at("&Settings/Alpha")->CheckMenuEntry(true);
    EXPECT_EQ(CheckedEntries(), QStringList({"&Settings/Alpha", "&Options/Alpha"}));
    Circles.at("&Options/Alpha")->CheckMenuEntry(false);
    EXPECT_EQ(CheckedEntries(), QStringList({"&Settings/Alpha"}));
}

namespace {
// Table cases print as their names.
using ::PrintTo;

// One walk row: the key whose entry is chosen, the direction, and the key expected to be open
// afterwards.
struct TwoTypesWalkCase {
    const char* Name;
    const char* From;
    bool Next;
    const char* To;
};
class HighlightMenusTwoTypesWalk : public HighlightMenusTwoTypes,
                                   public ::testing::WithParamInterface<TwoTypesWalkCase> {};
} // namespace

// A walk stays within the type menu of the popup it starts from.
TEST_P(HighlightMenusTwoTypesWalk, StepsWithinTheMenuOfItsOwnType) {
    const TwoTypesWalkCase& c = GetParam();
    Choose(c.From);
    TPopupForm* from = PopupOf(c.From);
    ASSERT_NE(from, nullptr);
    if (c.Next) {
        from->NextButton()->Click();
    } else {
        from->PreviousButton()->Click();
    }
    ProcessEvents();
    // Only the target is open, and only its entry is checked.
    EXPECT_EQ(OpenPopups(), QStringList({c.To}));
    EXPECT_EQ(CheckedEntries(), QStringList({c.To}));
}

// Settings holds Alpha and Gamma only, so both directions from Alpha reach Gamma. Stepping never
// lands in the Options menu, where Alpha also stands.
INSTANTIATE_TEST_SUITE_P(
    Table, HighlightMenusTwoTypesWalk,
    ::testing::Values(
        TwoTypesWalkCase{"OptionsAlphaNext", "&Options/Alpha", true, "&Options/Beta"},
        TwoTypesWalkCase{"OptionsAlphaPreviousWraps", "&Options/Alpha", false, "&Options/Delta"},
        TwoTypesWalkCase{"OptionsDeltaNextWraps", "&Options/Delta", true, "&Options/Alpha"},
        TwoTypesWalkCase{"OptionsBetaPrevious", "&Options/Beta", false, "&Options/Alpha"},
        TwoTypesWalkCase{"SettingsAlphaNext", "&Settings/Alpha", true, "&Settings/Gamma"},
        TwoTypesWalkCase{"SettingsAlphaPreviousWraps", "&Settings/Alpha", false, "&Settings/Gamma"},
        TwoTypesWalkCase{"SettingsGammaNextWraps", "&Settings/Gamma", true, "&Settings/Alpha"}),
    [](const ::testing::TestParamInfo<TwoTypesWalkCase>& info) { return info.param.Name; });

namespace {

// Makes an unnamed item owned by Owner and appends it under Parent.
TMenuItem* AddMenuItem(TComponent& Owner, TMenuItem& Parent, const QString& Caption) {
    auto* item = new TMenuItem(&Owner);
    item->SetCaption(Caption);
    Parent.Add(item);
    return item;
}

} // namespace

// The circles' search for their entry: the menus captioned exactly as the type's, in the bar's
// order, and in them the first item captioned exactly as asked.
TEST(HighlightMenus, FindEntrySearchesEveryMenuOfTheTypeInTheBarsOrder) {
    // The bar holds decoys: an item in &File, a lower-case "&options", an &Options menu without
    // Ports, and a second &Options whose first item differs in case and whose "Ports" appears
    // twice.
    TForm owner(nullptr);
    TMainMenu menu(&owner);
    TMenuItem& bar = *menu.Items();
    TMenuItem* file = AddMenuItem(owner, bar, "&File");
    AddMenuItem(owner, *file, "Ports");
    TMenuItem* lower = AddMenuItem(owner, bar, "&options");
    AddMenuItem(owner, *lower, "Ports");
    TMenuItem* firstOptions = AddMenuItem(owner, bar, "&Options");
    AddMenuItem(owner, *firstOptions, "Plain");
    TMenuItem* secondOptions = AddMenuItem(owner, bar, "&Options");
    AddMenuItem(owner, *secondOptions, "ports");
    TMenuItem* ports = AddMenuItem(owner, *secondOptions, "Ports");
    AddMenuItem(owner, *secondOptions, "Ports");
    TMenuItem* settings = AddMenuItem(owner, bar, "&Settings");
    TMenuItem* settingsPorts = AddMenuItem(owner, *settings, "Ports");

    // The first exact caption match wins. The later &Options and the lower-case one are not
    // returned.
    EXPECT_EQ(HighlightMenus::FindTypeMenu(bar, htOptions), firstOptions);
    EXPECT_EQ(HighlightMenus::FindTypeMenu(bar, htSettings), settings);
    EXPECT_EQ(HighlightMenus::FindTypeMenu(bar, htCalibration), nullptr);
    // firstOptions holds only Plain, so the search goes on to secondOptions. There it skips
    // "ports" and returns the first "Ports", not its duplicate.
    EXPECT_EQ(HighlightMenus::FindEntry(bar, htOptions, "Ports"), ports);
    EXPECT_EQ(HighlightMenus::FindEntry(bar, htSettings, "Ports"), settingsPorts);
    EXPECT_EQ(HighlightMenus::FindEntry(bar, htCalibration, "Ports"), nullptr);
    // Entry captions are compared exactly, and partly matching captions do not count either.
    EXPECT_EQ(HighlightMenus::FindEntry(bar, htOptions, "PORTS"), nullptr);
    EXPECT_EQ(HighlightMenus::FindEntry(bar, htOptions, "Port"), nullptr);
}

// Calls AddEntry with no board or circle: the bar, the type to file under, the caption, a name
// base and a click handler.
TEST(HighlightMenus, AddEntryMakesTheTypeMenuOnceAndEachEntryOnce) {
    TForm owner(nullptr);
    TMainMenu menu(&owner);
    TMenuItem& bar = *menu.Items();
    AddMenuItem(owner, bar, "&File");
    AddMenuItem(owner, bar, "&Help");
    int clicks = 0;
    TObject* clickedBy = nullptr;
    TMenuItem* fan =
        HighlightMenus::AddEntry(menu, htCalibration, "&Fan", "Fan", [&](TObject* Sender) {
            ++clicks;
            clickedBy = Sender;
        });
    ASSERT_NE(fan, nullptr);
    // Calibration is placed before Help, the menu that follows it.
    EXPECT_EQ(Captions(&bar), QStringList({"&File", "&Calibration", "&Help"}));
    TMenuItem* calibration = bar.Items(1);
    EXPECT_EQ(calibration->Name(), "Calibration1");
    EXPECT_EQ(calibration->Owner(), &owner);
    EXPECT_EQ(fan->Parent(), calibration);
    EXPECT_EQ(fan->Owner(), &owner);
    EXPECT_EQ(fan->Name(), "Fan1");
    EXPECT_EQ(fan->Caption(), "&Fan");
    ASSERT_TRUE(static_cast<bool>(fan->OnClick));
    // Calls the handler directly; it must pass along the item it was called with as Sender.
    fan->OnClick(fan);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedBy, fan);

    // Found already: nothing is added.
    EXPECT_EQ(HighlightMenus::AddEntry(menu, htCalibration, "&Fan", "Fan", nullptr), nullptr);
    // An empty name base with a caption that has no letters gives MenuEntry1.
    TMenuItem* number = HighlightMenus::AddEntry(menu, htCalibration, "12", "", nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Name(), "MenuEntry1");
    EXPECT_EQ(Captions(calibration), QStringList({"&Fan", "12"}));
    EXPECT_EQ(Captions(&bar), QStringList({"&File", "&Calibration", "&Help"}));

    // An empty caption makes the type menu and no entry.
    EXPECT_EQ(HighlightMenus::AddEntry(menu, htSettings, "", "", nullptr), nullptr);
    // Settings goes before Calibration, at index 1.
    EXPECT_EQ(Captions(&bar), QStringList({"&File", "&Settings", "&Calibration", "&Help"}));
    EXPECT_EQ(bar.Items(1)->Name(), "Settings1");
    EXPECT_EQ(bar.Items(1)->Count(), 0);
}

// A type value from outside the enumeration is taken for Settings, a new circle's own type.
TEST(HighlightMenus, AnUnknownTypeIsTakenForSettings) {
    const auto unknown = static_cast<THighlightType>(7);
    EXPECT_EQ(HighlightMenus::TypeMenuCaption(unknown), "&Settings");
    EXPECT_EQ(HighlightMenus::TypeMenuName(unknown), "Settings");
    EXPECT_EQ(HighlightMenus::InsertBefore(unknown),
              QStringList({"&Calibration", "&Options", "&Help"}));
    // The circle is set to Options first, so the look checked below is the result of setting the
    // unknown value. The ring colour and the two intensities are expected to be Settings'.
    TBoardHighlight circle(nullptr);
    circle.SetHighlightType(htOptions);
    circle.SetHighlightType(unknown);
    EXPECT_EQ(circle.RingColor(), clYellow);
    EXPECT_FLOAT_EQ(circle.IdleIntensity(), 0.5F);
    EXPECT_FLOAT_EQ(circle.LitIntensity(), 0.75F);
}

// Under a translation the type menus keep their English captions (shown translated), so that
// the circles of each type find their menu, the menus stand in their order before "&Help", and
// Next walks to the neighbouring entry.
TEST_F(HighlightMenusTest, UnderATranslationTheTypeMenusAreStillFoundByTheirCaptions) {
    // While it lives, shown texts are wrapped in the two marks. The stored captions stay in
    // English.
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"));
    AddBarItem(QStringLiteral("File1"), QStringLiteral("&File"));
    AddBarItem(QStringLiteral("Help1"), QStringLiteral("&Help"));
    TBoardHighlight* first = AddCircle(QStringLiteral("&Fan"), htOptions);
    AddCircle(QStringLiteral("&Heat"), htCalibration);
    AddCircle(QStringLiteral("&Jumper"), htSettings);
    TBoardHighlight* second = AddCircle(QStringLiteral("&LED"), htOptions);
    Paint();
    // The order is worked out from the stored English captions, so it holds under the marking too.
    EXPECT_EQ(Captions(Bar()),
              QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    TMenuItem* options = TypeMenu(QStringLiteral("&Options"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Captions(options), QStringList({"&Fan", "&LED"}));

    // Choosing Fan and pressing Next must reach LED, the next entry of the same menu, open its
    // popup and check its entry.
    BackendProbe::Action(options->Items(0))->trigger();
    ASSERT_NE(first->Popup(), nullptr);
    first->Popup()->NextButton()->Click();
    EXPECT_FALSE(first->Popup()->Visible());
    ASSERT_NE(second->Popup(), nullptr);
    EXPECT_TRUE(second->Popup()->Visible());
    EXPECT_TRUE(options->Items(1)->Checked());
}

// The type menus' captions are noted under the context the translators find them in.
TEST_F(HighlightMenusTest, TheTypeMenusAreShownTranslatedUnderTheirContext) {
    const ProgramCatalog catalog;
    AddCircle(QStringLiteral("&Fan"), htOptions);
    AddCircle(QStringLiteral("&Heat"), htCalibration);
    AddCircle(QStringLiteral("&Jumper"), htSettings);
    Paint();
    const QStringList captions = Captions(Bar());
    // The captions are stored in English, and each one is checked below with and without the
    // marking.
    ASSERT_EQ(captions, QStringList({"&Settings", "&Calibration", "&Options"}));
    for (const QString& caption : captions) {
        SCOPED_TRACE(caption.toStdString());
        // Without a marking, the shown text equals the stored caption.
        EXPECT_EQ(TextCatalog::Shown(caption), caption);
        // This marking covers only the "HighlightMenus" context. A caption is wrapped only if it
        // is noted under that context.
        const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"),
                                        {"HighlightMenus"});
        EXPECT_EQ(TextCatalog::Shown(caption), "«" + caption + "»");
    }
}

// The class info "ShownTexts" names Title, and a Title property must exist for that name to mean
// anything.
TEST(TBoardHighlight, NamesTitleAsItsShownText) {
    const QMetaObject& meta = TBoardHighlight::staticMetaObject;
    const int index = meta.indexOfClassInfo("ShownTexts");
    ASSERT_GE(index, 0);
    EXPECT_STREQ(meta.classInfo(index).value(), "Title");
    EXPECT_GE(meta.indexOfProperty("Title"), 0);
}
