#include "TBoardHighlight.h"
#include "BackendProbe.h"
#include "TBoardImage.h"
#include "TCustomPanel.h"
#include "TForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCursor>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A circle of another class: it never counts as a member of a group, whatever its title.
class TDerivedHighlight : public TBoardHighlight {
    Q_OBJECT
public:
    using TBoardHighlight::TBoardHighlight;
};

// Assistive technology listens while it lives; whatever the test's outcome, it stops after.
struct AccessibilityOn {
    AccessibilityOn() { QAccessible::setActive(true); }
    ~AccessibilityOn() {
        BackendProbe::TapAccessibility(nullptr);
        QAccessible::setActive(false);
    }
    AccessibilityOn(const AccessibilityOn&) = delete;
    AccessibilityOn& operator=(const AccessibilityOn&) = delete;
};

// A form with a board image that carries, in this order: A1, X, A2, Y, A3, Z. A1, A2 and A3
// form one group ("&Alpha", htOptions); X has another title, Y the same title but another
// type, Z the same title and type but another class.
class BoardHighlightTest : public ::testing::Test {
protected:
    BoardHighlightTest() {
        QCursor::setPos(kAway);
        Form->SetBounds(0, 0, 800, 600);
        Board = new TBoardImage(Form.get());
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetParent(Form.get());
        Board->SetBounds(10, 20, 400, 300);
        A1 = Add<TBoardHighlight>("A1", "&Alpha", htOptions, 0);
        X = Add<TBoardHighlight>("X", "Other", htOptions, 1);
        A2 = Add<TBoardHighlight>("A2", "&Alpha", htOptions, 2);
        Y = Add<TBoardHighlight>("Y", "&Alpha", htSettings, 3);
        A3 = Add<TBoardHighlight>("A3", "&Alpha", htOptions, 4);
        Z = Add<TDerivedHighlight>("Z", "&Alpha", htOptions, 5);
        for (TBoardHighlight* h : All()) {
            h->OnMouseEnter = [this, h](TObject*) { ++Entries[h->Name()]; };
            h->OnMouseLeave = [this, h](TObject*) { ++Leaves[h->Name()]; };
        }
    }

    template <class T>
    T* Add(const char* Name, const char* Title, THighlightType Type, int Column) {
        auto* h = new T(Form.get());
        h->SetName(QString::fromLatin1(Name));
        h->SetParent(Board);
        h->SetBounds(Column * 60, 10, 50, 50);
        h->SetTitle(QString::fromLatin1(Title));
        h->SetHighlightType(Type);
        return h;
    }

    std::vector<TBoardHighlight*> All() const { return {A1, X, A2, Y, A3, Z}; }

    QStringList ChildOrder() const {
        QStringList names;
        for (int i = 0; i < Board->ControlCount(); ++i) {
            names.append(Board->Controls(i)->Name());
        }
        return names;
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

    // Away from the form and from where the popups open (below the board).
    static constexpr QPoint kAway{1200, 20};
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    // Owned by Form.
    TBoardImage* Board;
    TBoardHighlight *A1, *X, *A2, *Y, *A3, *Z;
    std::map<QString, int> Entries;
    std::map<QString, int> Leaves;
};

} // namespace

TEST(BoardHighlight, ValuesAfterConstruction) {
    TBoardHighlight fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 65);
    EXPECT_EQ(fresh.Height(), 65);
    EXPECT_EQ(fresh.HighlightType(), htSettings);
    EXPECT_EQ(fresh.RingColor(), TColor(0x00FFFF)); // yellow: red and green full
    EXPECT_FLOAT_EQ(fresh.IdleIntensity(), 0.5F);
    EXPECT_FLOAT_EQ(fresh.LitIntensity(), 0.75F);
    EXPECT_FLOAT_EQ(fresh.ActiveIntensity(), 1.0F);
    EXPECT_TRUE(fresh.CreatePopup());
    EXPECT_TRUE(fresh.ControlStyle().testFlag(csReplicatable));
    EXPECT_TRUE(fresh.Title().isEmpty());
    EXPECT_TRUE(fresh.DisplayTitle().isEmpty());
    EXPECT_TRUE(fresh.IdentTitle().isEmpty());
    EXPECT_EQ(fresh.RadioPanel(), nullptr);
    EXPECT_FALSE(fresh.Lit());
    EXPECT_FALSE(fresh.PopupActive());
    EXPECT_FALSE(fresh.Pinned());
    EXPECT_FALSE(fresh.Prepared());
    EXPECT_EQ(fresh.Popup(), nullptr);
    EXPECT_EQ(fresh.Menu(), nullptr);
    EXPECT_EQ(&fresh.CurrentImage(), &fresh.IdleImage());
}

struct TypeCase {
    const char* Name;
    std::vector<THighlightType> Steps;
    TColor Ring;
    float Idle, Lit, Active;
};

class BoardHighlightType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(BoardHighlightType, GivesTheRingColourAndIntensities) {
    TBoardHighlight h(nullptr);
    for (THighlightType t : GetParam().Steps) {
        h.SetHighlightType(t);
    }
    EXPECT_EQ(h.HighlightType(), GetParam().Steps.back());
    EXPECT_EQ(h.RingColor(), GetParam().Ring);
    EXPECT_FLOAT_EQ(h.IdleIntensity(), GetParam().Idle);
    EXPECT_FLOAT_EQ(h.LitIntensity(), GetParam().Lit);
    EXPECT_FLOAT_EQ(h.ActiveIntensity(), GetParam().Active);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardHighlightType,
    ::testing::Values(
        TypeCase{"Options", {htOptions}, TColor(0xFF0000), 0.25F, 0.5F, 1.0F},
        TypeCase{"Calibration", {htCalibration}, TColor(0x0000FF), 0.5F, 0.75F, 1.0F},
        TypeCase{"SettingsAgain", {htSettings}, TColor(0x00FFFF), 0.5F, 0.75F, 1.0F},
        TypeCase{
            "OptionsThenSettings", {htOptions, htSettings}, TColor(0x00FFFF), 0.5F, 0.75F, 1.0F},
        TypeCase{"CalibrationThenOptions",
                 {htCalibration, htOptions},
                 TColor(0xFF0000),
                 0.25F,
                 0.5F,
                 1.0F}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return info.param.Name; });

struct TitleCase {
    const char* Name;
    const char* Title;
    const char* Display;
    const char* Ident;
};

class BoardHighlightTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(BoardHighlightTitle, DerivesTheDisplayAndIdentifierForms) {
    const TitleCase& c = GetParam();
    const QString title = QString::fromUtf8(c.Title);
    EXPECT_EQ(TBoardHighlight::StripAccelerators(title), QString::fromUtf8(c.Display));
    EXPECT_EQ(TBoardHighlight::MakeIdentifier(title), QString::fromUtf8(c.Ident));
    TBoardHighlight h(nullptr);
    h.SetTitle(title);
    EXPECT_EQ(h.Title(), title);
    EXPECT_EQ(h.DisplayTitle(), QString::fromUtf8(c.Display));
    EXPECT_EQ(h.IdentTitle(), QString::fromUtf8(c.Ident));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardHighlightTitle,
    ::testing::Values(
        TitleCase{"UpstreamConnector", "&Upstream Connector", "Upstream Connector",
                  "UpstreamConnector"},
        TitleCase{"DCPower", "DC &Power", "DC Power", "DCPower"},
        TitleCase{"Slash", "Power/Activity &LEDs", "Power/Activity LEDs", "PowerActivityLEDs"},
        TitleCase{"NoMarks", "Downstream LEDs", "Downstream LEDs", "DownstreamLEDs"},
        TitleCase{"DoubledMark", "&&A", "A", "A"}, TitleCase{"DigitsOnly", "2024", "2024", ""},
        TitleCase{"DigitAndTwoLetters", "3db", "3db", "db"}, TitleCase{"Empty", "", "", ""},
        TitleCase{"AlreadyAnIdentifier", "_Port2", "_Port2", "_Port2"},
        TitleCase{"DigitsKeptAfterTheStart", "&9 Volt 2", "9 Volt 2", "Volt2"},
        TitleCase{"UnderscoreStartsAfterDigits", "4_x-y", "4_x-y", "_xy"},
        TitleCase{"NonAsciiLettersGo", "\xC3\x89t\xC3\xA9 Port", "\xC3\x89t\xC3\xA9 Port", "tPort"},
        TitleCase{"MarkInside", "A&&B", "AB", "AB"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.Name; });

TEST_F(BoardHighlightTest, GroupIsSameTitleSameTypeSameClassOnTheBoard) {
    const auto names = [](const std::vector<TBoardHighlight*>& members) {
        QStringList list;
        for (TBoardHighlight* m : members) {
            list.append(m->Name());
        }
        return list;
    };
    EXPECT_EQ(names(A2->Group()), QStringList({"A1", "A2", "A3"}));
    EXPECT_EQ(names(X->Group()), QStringList({"X"}));
    EXPECT_EQ(names(Y->Group()), QStringList({"Y"}));
}

TEST_F(BoardHighlightTest, EachMemberHearsOneRelayedEntryPerRealEntry) {
    A2->Perform(CM_MOUSEENTER, 0, 0);
    // A2 hears its own entry and the relayed one that it ignores, being lit.
    EXPECT_EQ(Entries, (std::map<QString, int>{{"A1", 1}, {"A2", 2}, {"A3", 1}}));
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2", "A3"}));

    // A member already lit by the relay does not relay again.
    A3->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(Entries, (std::map<QString, int>{{"A1", 1}, {"A2", 2}, {"A3", 2}}));

    // Leaving to a point away from the popup closes it, which darkens the group first; the
    // relayed leaves then find the members dark.
    A3->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Leaves, (std::map<QString, int>{{"A1", 1}, {"A2", 1}, {"A3", 2}}));
    EXPECT_TRUE(LitOnes().isEmpty());
    ASSERT_NE(A2->Popup(), nullptr);
    EXPECT_FALSE(A2->Popup()->Visible());
}

TEST_F(BoardHighlightTest, RelayedEntryIsNotRelayedAgain) {
    A3->Perform(CM_MOUSEENTER, 1, 0);
    EXPECT_EQ(Entries, (std::map<QString, int>{{"A3", 1}}));
    EXPECT_EQ(LitOnes(), QStringList({"A3"}));
    A3->Perform(CM_MOUSELEAVE, 1, 0);
    EXPECT_EQ(Leaves, (std::map<QString, int>{{"A3", 1}}));
}

TEST_F(BoardHighlightTest, UnderAPlainPanelACircleActsAlone) {
    auto* panel = new TCustomPanel(Form.get());
    panel->SetParent(Form.get());
    panel->SetBounds(420, 20, 200, 100);
    for (TBoardHighlight* h : {A1, A2, A3}) {
        h->SetParent(panel);
    }
    A2->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(LitOnes(), QStringList({"A2"}));
    EXPECT_EQ(Entries, (std::map<QString, int>{{"A2", 1}}));
}

TEST_F(BoardHighlightTest, RaisingTheGroupRaisesEachMemberOnceAndRescans) {
    const AccessibilityOn listening;
    int raises = 0;
    BackendProbe::TapAccessibility(
        [&](QAccessibleEvent& E) { raises += E.type() == QAccessible::ObjectReorder ? 1 : 0; });

    A2->SetPopupActive(true, true);
    // A2 first goes to the top; the scan then finds A1, and after raising it looks at the same
    // place again, where X now is; then Y, then A3.
    EXPECT_EQ(ChildOrder(), QStringList({"X", "Y", "Z", "A2", "A1", "A3"}));
    EXPECT_EQ(raises, 3);
    for (TBoardHighlight* h : All()) {
        EXPECT_EQ(h->PopupActive(), h == A1 || h == A2 || h == A3) << qPrintable(h->Name());
    }

    raises = 0;
    A3->SetPopupActive(false, true);
    EXPECT_EQ(ChildOrder(), QStringList({"X", "Y", "Z", "A3", "A2", "A1"}));
    EXPECT_EQ(raises, 3);
    for (TBoardHighlight* h : All()) {
        EXPECT_FALSE(h->PopupActive()) << qPrintable(h->Name());
    }

    // Without the relay only the circle itself follows.
    raises = 0;
    A2->SetPopupActive(true, false);
    EXPECT_EQ(ChildOrder(), QStringList({"X", "Y", "Z", "A3", "A1", "A2"}));
    EXPECT_EQ(raises, 1);
    EXPECT_TRUE(A2->PopupActive());
    EXPECT_FALSE(A1->PopupActive());
    EXPECT_FALSE(A3->PopupActive());
}

TEST_F(BoardHighlightTest, PopupActivationReachesTheWholeGroup) {
    A1->Perform(CM_MOUSEENTER, 0, 0);
    TPopupForm* popup = A1->Popup();
    ASSERT_NE(popup, nullptr);
    for (const bool active : {true, false, true}) {
        BackendProbe::Activate(popup, active);
        for (TBoardHighlight* h : All()) {
            EXPECT_EQ(h->PopupActive(), active && (h == A1 || h == A2 || h == A3))
                << qPrintable(h->Name()) << " active " << active;
        }
    }
}

struct LookCase {
    const char* Name;
    bool Lit;
    bool PopupActive;
    const TBitmap& (TBoardHighlight::*Image)() const;
};

class BoardHighlightLook : public BoardHighlightTest,
                           public ::testing::WithParamInterface<LookCase> {};

TEST_P(BoardHighlightLook, FollowsLitAndPopupActive) {
    X->SetCreatePopup(false);
    if (GetParam().Lit) {
        X->Perform(CM_MOUSEENTER, 0, 0);
    }
    X->SetPopupActive(GetParam().PopupActive, false);
    EXPECT_EQ(&X->CurrentImage(), &(X->*GetParam().Image)());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardHighlightLook,
    ::testing::Values(LookCase{"Neither", false, false, &TBoardHighlight::IdleImage},
                      LookCase{"LitOnly", true, false, &TBoardHighlight::LitImage},
                      LookCase{"ActiveOnly", false, true, &TBoardHighlight::LitImage},
                      LookCase{"Both", true, true, &TBoardHighlight::ActiveImage}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.Name; });

TEST_F(BoardHighlightTest, AssistiveTechnologySeesAButtonThatOpensThePopupPinned) {
    const AccessibilityOn listening;
    Form->Show();
    QAccessibleInterface* iface = BackendProbe::Accessible(A3);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), "Alpha");
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    ASSERT_NE(A3->Popup(), nullptr);
    EXPECT_TRUE(A3->Popup()->Visible());
    EXPECT_TRUE(A3->Pinned());
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2", "A3"}));
    EXPECT_TRUE(iface->state().checked);
    // The other members of the group say the same.
    EXPECT_TRUE(BackendProbe::Accessible(A1)->state().checked);
    EXPECT_FALSE(BackendProbe::Accessible(X)->state().checked);

    A3->Popup()->DoneButton()->Click();
    EXPECT_FALSE(A3->Popup()->Visible());
    EXPECT_FALSE(iface->state().checked);
    EXPECT_FALSE(BackendProbe::Accessible(A1)->state().checked);
}

// Layouts in which circles name the same content panel: only the members of one group may
// share it; a later link from another group is refused without a word.
struct SharingCase {
    const char* Name;
    const char* Parent; // class of the circles' parent
    const char* SecondTitle;
    const char* SecondType;
    bool Shared;
};

class BoardHighlightPanelSharing : public ::testing::TestWithParam<SharingCase> {};

TEST_P(BoardHighlightPanelSharing, OnlyOneGroupMayHoldAPanel) {
    const SharingCase& c = GetParam();
    const QString layout =
        QStringLiteral(R"(object Page: TForm
  object Holder: %1
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    object First: TBoardHighlight
      HighlightType = htOptions
      RadioPanel = Shared
      Title = 'Port &1'
    end
    object Second: TBoardHighlight
      HighlightType = %2
      RadioPanel = Shared
      Title = '%3'
    end
  end
  object Shared: TRadioPanel
  end
  object Spare: TRadioPanel
  end
end
)")
            .arg(QString::fromLatin1(c.Parent), QString::fromLatin1(c.SecondType),
                 QString::fromLatin1(c.SecondTitle));
    TForm page(nullptr);
    page.LoadLayout(layout);
    auto* first = qobject_cast<TBoardHighlight*>(page.FindComponent("First"));
    auto* second = qobject_cast<TBoardHighlight*>(page.FindComponent("Second"));
    auto* shared = qobject_cast<TRadioPanel*>(page.FindComponent("Shared"));
    auto* spare = qobject_cast<TRadioPanel*>(page.FindComponent("Spare"));
    ASSERT_TRUE(first && second && shared && spare);
    EXPECT_EQ(first->RadioPanel(), shared);
    EXPECT_EQ(second->RadioPanel(), c.Shared ? shared : nullptr);

    // At run time likewise: the first circle cannot take the panel of a circle of another
    // group, and keeps its own.
    second->SetRadioPanel(spare);
    first->SetRadioPanel(spare);
    EXPECT_EQ(first->RadioPanel(), c.Shared ? spare : shared);
    // Removing a link always works.
    first->SetRadioPanel(nullptr);
    EXPECT_EQ(first->RadioPanel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardHighlightPanelSharing,
    ::testing::Values(
        SharingCase{"SameGroup", "TBoardImage", "Port &1", "htOptions", true},
        SharingCase{"OtherTitle", "TBoardImage", "Port &2", "htOptions", false},
        SharingCase{"TitleDiffersInCase", "TBoardImage", "port &1", "htOptions", false},
        SharingCase{"OtherType", "TBoardImage", "Port &1", "htSettings", false},
        SharingCase{"OtherTitleUnderAnotherParent", "TRadioPanel", "Port &2", "htOptions", false},
        SharingCase{"SameGroupUnderAnotherParent", "TRadioPanel", "Port &1", "htOptions", true}),
    [](const ::testing::TestParamInfo<SharingCase>& info) { return info.param.Name; });

TEST_F(BoardHighlightTest, ACircleOfAnotherClassDoesNotHoldItsPanel) {
    TRadioPanel* panel = new TRadioPanel(Form.get());
    Z->SetRadioPanel(panel);
    ASSERT_EQ(Z->RadioPanel(), panel);
    X->SetRadioPanel(panel);
    EXPECT_EQ(X->RadioPanel(), panel);
    // Now X, of another title, holds it against A1.
    A1->SetRadioPanel(panel);
    EXPECT_EQ(A1->RadioPanel(), nullptr);
}

#include "TBoardHighlightTest.moc"
