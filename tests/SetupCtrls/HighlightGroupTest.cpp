// The group of a circle as the mouse meets it on a board image: the circles with the same
// title, compared exactly, and the same type light, open one popup, pin and go dark together;
// a title that differs only in the case of a letter, or the same title of another type, is
// another group. The mouse comes through the board's own window, as the toolkit reports it.

#include "BackendProbe.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "controls/TMainMenu.h"
#include "controls/TMenuItem.h"
#include "system/TScreen.h"

#include <QCursor>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A form with a main menu and a board image naming it; on the board, in this order: Lower
// ("&alpha", htOptions), A1 ("&Alpha", htOptions), Other ("&Alpha", htSettings), A2 ("&Alpha",
// htOptions). Lower comes first, so that its entry stands above A1's in the "&Options" menu.
class HighlightGroupTest : public ::testing::Test {
protected:
    HighlightGroupTest() {
        QCursor::setPos(kAway);
        Form->SetBounds(0, 0, 800, 600);
        Menu = new TMainMenu(Form.get());
        Menu->SetName(QStringLiteral("MainMenu1"));
        Board = new TBoardImage(Form.get());
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetParent(Form.get());
        Board->SetBounds(0, 0, 400, 300);
        Board->SetMenu(Menu);
        Lower = AddCircle("Lower", "&alpha", htOptions);
        A1 = AddCircle("A1", "&Alpha", htOptions);
        Other = AddCircle("Other", "&Alpha", htSettings);
        A2 = AddCircle("A2", "&Alpha", htOptions);
        for (TBoardHighlight* h : All()) {
            h->OnMouseEnter = [this, h](TObject*) { Entries.append(h->Name()); };
        }
        // The first paint makes the menu entries.
        BackendProbe::Grab(Board);
    }

    TBoardHighlight* AddCircle(const char* Name, const char* Title, THighlightType Type) {
        auto* h = new TBoardHighlight(Form.get());
        h->SetName(QString::fromLatin1(Name));
        h->SetParent(Board);
        h->SetBounds(10 + 60 * (Board->ControlCount() - 1), 10, 50, 50);
        h->SetTitle(QString::fromLatin1(Title));
        h->SetHighlightType(Type);
        return h;
    }
    std::vector<TBoardHighlight*> All() const { return {Lower, A1, Other, A2}; }

    // The mouse moves onto the middle of a circle, or off the circles, as the board's window
    // reports it.
    void MoveOnto(TBoardHighlight* H) { MoveOnBoard(CentreOf(H->BoundsRect())); }
    void MoveOffCircles() { MoveOnBoard(TPoint(200, 200)); }
    void Click(TBoardHighlight* H) {
        const TPoint p = CentreOf(H->BoundsRect());
        MoveOnBoard(p);
        BackendProbe::Mouse(Board, WM_LBUTTONDOWN, 0, p);
        BackendProbe::Mouse(Board, WM_LBUTTONUP, 0, p);
        ProcessEvents();
    }
    void MoveOnBoard(const TPoint& P) {
        QCursor::setPos(Board->ClientToScreen(P));
        BackendProbe::Mouse(Board, WM_MOUSEMOVE, 0, P);
        ProcessEvents();
    }

    QStringList LitOnes() const {
        QStringList names;
        for (TBoardHighlight* h : All()) {
            if (h->Lit()) {
                names.append(h->Name());
            }
        }
        return names;
    }
    // Every visible popup as its caption and type: "Alpha/0".
    static QStringList VisiblePopups() {
        QStringList popups;
        for (int i = 0; i < Screen->FormCount(); ++i) {
            const TForm* form = Screen->Forms(i);
            if (qobject_cast<const TPopupForm*>(form) != nullptr && form->Visible()) {
                popups.append(form->Caption() + u'/' + QString::number(form->Tag()));
            }
        }
        return popups;
    }
    // Every checked entry as its type menu and caption: "&Options/&Alpha".
    QStringList CheckedEntries() const {
        QStringList checked;
        const TMenuItem* bar = Menu->Items();
        for (int i = 0; i < bar->Count(); ++i) {
            for (int j = 0; j < bar->Items(i)->Count(); ++j) {
                if (bar->Items(i)->Items(j)->Checked()) {
                    checked.append(bar->Items(i)->Caption() + u'/' +
                                   bar->Items(i)->Items(j)->Caption());
                }
            }
        }
        return checked;
    }
    // Who holds a popup: the names of the circles that built one.
    QStringList PopupOwners() const {
        QStringList owners;
        for (TBoardHighlight* h : All()) {
            if (h->Popup() != nullptr) {
                owners.append(h->Name());
            }
        }
        return owners;
    }

    static constexpr QPoint kAway{1270, 1010};
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    // Owned by Form.
    TMainMenu* Menu;
    TBoardImage* Board;
    TBoardHighlight *Lower, *A1, *Other, *A2;
    QStringList Entries;
};

} // namespace

TEST_F(HighlightGroupTest, TheMenusHoldOneEntryPerGroup) {
    ASSERT_EQ(Captions(Menu->Items()), QStringList({"&Settings", "&Options"}));
    EXPECT_EQ(Captions(Menu->Items()->Items(0)), QStringList({"&Alpha"}));
    EXPECT_EQ(Captions(Menu->Items()->Items(1)), QStringList({"&alpha", "&Alpha"}));
}

// Hover, click, leave and Done on one member: the other member follows each step, the circles
// whose title differs in case or whose type differs never do.
TEST_F(HighlightGroupTest, TheMembersLightPinAndGoDarkTogetherAndNoOneElse) {
    MoveOnto(A1);
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2"}));
    // A1 hears the mouse, A2 the relayed entry; A1 hears its own relayed entry too.
    Entries.sort();
    EXPECT_EQ(Entries, QStringList({"A1", "A1", "A2"}));
    EXPECT_EQ(PopupOwners(), QStringList({"A1"}));
    EXPECT_EQ(VisiblePopups(), QStringList({"Alpha/0"}));
    EXPECT_TRUE(CheckedEntries().isEmpty());

    Click(A1);
    EXPECT_TRUE(A1->Pinned());
    EXPECT_EQ(CheckedEntries(), QStringList({"&Options/&Alpha"}));
    EXPECT_TRUE(A2->AccessibleChecked());
    EXPECT_FALSE(Lower->AccessibleChecked());
    EXPECT_FALSE(Other->AccessibleChecked());

    // Pinned: leaving keeps the group lit and its popup open.
    MoveOffCircles();
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2"}));
    EXPECT_EQ(VisiblePopups(), QStringList({"Alpha/0"}));

    A1->Popup()->DoneButton()->Click();
    EXPECT_TRUE(LitOnes().isEmpty());
    EXPECT_TRUE(VisiblePopups().isEmpty());
    EXPECT_TRUE(CheckedEntries().isEmpty());
}

// The mouse on the other member: the same popup, and the same group lights.
TEST_F(HighlightGroupTest, HoveringTheOtherMemberOpensTheSamePopup) {
    MoveOnto(A2);
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2"}));
    EXPECT_EQ(PopupOwners(), QStringList({"A2"}));
    MoveOffCircles();
    EXPECT_TRUE(LitOnes().isEmpty());
    EXPECT_TRUE(VisiblePopups().isEmpty());
    MoveOnto(A1);
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2"}));
    // A1 found A2's popup by its caption and type and built none.
    EXPECT_EQ(PopupOwners(), QStringList({"A2"}));
    EXPECT_EQ(VisiblePopups(), QStringList({"Alpha/0"}));
}

// Each outsider, hovered after the group's popup was built, lights alone and opens a popup of
// its own: its caption differs in case, or its type does.
TEST_F(HighlightGroupTest, ATitleDifferingInCaseOrATypeDifferingIsAGroupOfItsOwn) {
    struct Case {
        const char* Name;
        TBoardHighlight* Circle;
        QString Popup;
        QString Checked;
    };
    const Case cases[] = {
        {"Lower", Lower, "alpha/0", "&Options/&alpha"},
        {"Other", Other, "Alpha/1", "&Settings/&Alpha"},
    };
    MoveOnto(A1);
    MoveOffCircles();
    ASSERT_TRUE(VisiblePopups().isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBoardHighlight* outsider = c.Circle;
        Entries.clear();
        MoveOnto(outsider);
        EXPECT_EQ(LitOnes(), QStringList({c.Name}));
        EXPECT_EQ(Entries, QStringList({c.Name, c.Name}));
        ASSERT_NE(outsider->Popup(), nullptr);
        EXPECT_EQ(VisiblePopups(), QStringList({c.Popup}));
        Click(outsider);
        EXPECT_EQ(CheckedEntries(), QStringList({c.Checked}));
        EXPECT_FALSE(A1->AccessibleChecked());
        outsider->Popup()->DoneButton()->Click();
        MoveOffCircles();
        EXPECT_TRUE(LitOnes().isEmpty());
        EXPECT_TRUE(CheckedEntries().isEmpty());
    }
}

// With the group pinned, an outsider hovered and left opens and closes its own popup and
// leaves the group's pin, light and check mark alone.
TEST_F(HighlightGroupTest, AnOutsiderClosingItsPopupLeavesThePinnedGroupAlone) {
    Click(A2);
    for (TBoardHighlight* outsider : {Lower, Other}) {
        SCOPED_TRACE(qPrintable(outsider->Name()));
        MoveOnto(outsider);
        MoveOffCircles();
        EXPECT_EQ(LitOnes(), QStringList({"A1", "A2"}));
        EXPECT_EQ(VisiblePopups(), QStringList({"Alpha/0"}));
        EXPECT_EQ(CheckedEntries(), QStringList({"&Options/&Alpha"}));
    }
}
