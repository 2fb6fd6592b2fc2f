#include "TBoardHighlight.h"
#include "BackendProbe.h"
#include "MarkingTranslator.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "controls/TMainMenu.h"
#include "controls/TMenuItem.h"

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
        TitleCase{"MarkInside", "A&&B", "AB", "AB"},
        // The ends of the letter ranges, and the characters just outside them (@ [ ` {).
        TitleCase{"RangeEnds", "Az_z-Z", "Az_z-Z", "Az_zZ"},
        TitleCase{"JustOutsideTheRanges", "a@[`{b", "a@[`{b", "ab"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.Name; });

TEST(BoardHighlightTitleChange, ATitleChangedOnlyInCaseIsTaken) {
    TBoardHighlight h(nullptr);
    h.SetTitle(QStringLiteral("&Alpha"));
    h.SetTitle(QStringLiteral("&ALPHA"));
    EXPECT_EQ(h.Title(), "&ALPHA");
    EXPECT_EQ(h.DisplayTitle(), "ALPHA");
    EXPECT_EQ(h.IdentTitle(), "ALPHA");
}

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
    int clicks = 0;
    A3->OnClick = [&clicks](TObject* /*Sender*/) { ++clicks; };
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    EXPECT_EQ(clicks, 1);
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

// ---- The three looks, worked out by hand ----------------------------------------------------

namespace {

// Table cases print as their names.
using ::PrintTo;

struct TRgb {
    int Red, Green, Blue;
    bool operator==(const TRgb&) const = default;
};

void PrintTo(const TRgb& C, std::ostream* Out) {
    *Out << "(" << C.Red << ", " << C.Green << ", " << C.Blue << ")";
}

TRgb RgbAt(const TBitmap& Image, QPoint P) {
    const QRgb pixel = Image.Image().pixel(P);
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// A board image showing a plain picture of Colour, and a circle of Type and Size (65 by 65
// unless given) over its top-left corner, painted once, so that it has made its looks.
class PaintedCircle {
public:
    PaintedCircle(THighlightType Type, QColor Colour, QSize Size = QSize(65, 65)) {
        Form->SetBounds(0, 0, 400, 300);
        Board = new TBoardImage(Form.get());
        Board->SetCenterOnForm(false);
        Board->SetParent(Form.get());
        Board->SetBounds(0, 0, 100, 100);
        QImage plain(100, 100, QImage::Format_RGB32);
        plain.fill(Colour);
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetImage(plain);
        TPicture picture;
        picture.SetGraphic(std::move(bitmap));
        Board->SetPicture(&picture);
        Circle = new TBoardHighlight(Form.get());
        Circle->SetParent(Board);
        Circle->SetBounds(0, 0, Size.width(), Size.height());
        Circle->SetHighlightType(Type);
        BackendProbe::Grab(Board);
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TBoardImage* Board;      // owned by Form
    TBoardHighlight* Circle; // owned by Form
};

// The step of the coordinates is 2 / 64, so these pixels have exact radii: the centre; radius
// 25 / 32 = 0.78125; radius 30 / 32 = 0.9375. Their weights before the intensity k are 0.16
// (inside radius 0.77), 1 - 8 * (0.875 - 0.78125) = 0.25 and 1 - 8 * (0.9375 - 0.875) = 0.5;
// the white core doubles the last two to 0.5 and 1.0, neither above 1, so no pixel turns
// white. A channel p becomes p * (1 - a) + c * a, rounded half to even: over black c * a, over
// grey 128 it is 128 + (c - 128) * a, that is 128 + 127a for a full channel of the ring and
// 128 - 128a for an empty one.
const QPoint kCentre(32, 32);
const QPoint kNearInner(57, 32);
const QPoint kNearRim(32, 62);

struct HandLookCase {
    const char* Name;
    THighlightType Type;
    QColor Background;
    TRgb Idle[3]; // at kCentre, kNearInner, kNearRim
    TRgb Lit[3];
    TRgb Active[3];
};

class BoardHighlightHandLooks : public ::testing::TestWithParam<HandLookCase> {};

} // namespace

TEST_P(BoardHighlightHandLooks, MatchTheWorkedPixels) {
    const HandLookCase& c = GetParam();
    const PaintedCircle painted(c.Type, c.Background);
    const TBoardHighlight& h = *painted.Circle;
    ASSERT_TRUE(h.Prepared());
    const QPoint points[] = {kCentre, kNearInner, kNearRim};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RgbAt(h.IdleImage(), points[i]), c.Idle[i]) << "idle, point " << i;
        EXPECT_EQ(RgbAt(h.LitImage(), points[i]), c.Lit[i]) << "lit, point " << i;
        EXPECT_EQ(RgbAt(h.ActiveImage(), points[i]), c.Active[i]) << "active, point " << i;
    }
    // The corner lies outside the ring in every look.
    const TRgb plain{c.Background.red(), c.Background.green(), c.Background.blue()};
    EXPECT_EQ(RgbAt(h.ActiveImage(), QPoint(0, 0)), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardHighlightHandLooks,
    ::testing::Values(
        // Yellow (255, 255, 0); k = 0.5, 0.75, and 1 with the white core.
        // Idle a = 0.08, 0.125, 0.25: 255a = 20.4, 31.875, 63.75.
        // Lit a = 0.12, 0.1875, 0.375: 255a = 30.6, 47.8125, 95.625.
        // Active a = 0.16, 0.5, 1.0: 255a = 40.8, 127.5 (half, to even 128), 255.
        HandLookCase{"SettingsOverBlack",
                     htSettings,
                     QColor(0, 0, 0),
                     {{20, 20, 0}, {32, 32, 0}, {64, 64, 0}},
                     {{31, 31, 0}, {48, 48, 0}, {96, 96, 0}},
                     {{41, 41, 0}, {128, 128, 0}, {255, 255, 0}}},
        // Over grey: 128 + 127a and 128 - 128a.
        // Idle: 138.16 and 117.76; 143.875 and 112; 159.75 and 96.
        // Lit: 143.24 and 112.64; 151.8125 and 104; 175.625 and 80.
        // Active: 148.32 and 107.52; 191.5 (half, to even 192) and 64; 255 and 0.
        HandLookCase{"SettingsOverGrey",
                     htSettings,
                     QColor(128, 128, 128),
                     {{138, 138, 118}, {144, 144, 112}, {160, 160, 96}},
                     {{143, 143, 113}, {152, 152, 104}, {176, 176, 80}},
                     {{148, 148, 108}, {192, 192, 64}, {255, 255, 0}}},
        // Blue (0, 0, 255); k = 0.25, 0.5, and 1 with the white core.
        // Idle a = 0.04, 0.0625, 0.125: 255a = 10.2, 15.9375, 31.875.
        // Lit a = 0.08, 0.125, 0.25: 255a = 20.4, 31.875, 63.75.
        // Active as for yellow: 40.8, 127.5 (to 128), 255.
        HandLookCase{"OptionsOverBlack",
                     htOptions,
                     QColor(0, 0, 0),
                     {{0, 0, 10}, {0, 0, 16}, {0, 0, 32}},
                     {{0, 0, 20}, {0, 0, 32}, {0, 0, 64}},
                     {{0, 0, 41}, {0, 0, 128}, {0, 0, 255}}},
        // Over grey: 128 - 128a and 128 + 127a.
        // Idle: 122.88 and 133.08; 120 and 135.9375; 112 and 143.875.
        // Lit: 117.76 and 138.16; 112 and 143.875; 96 and 159.75.
        // Active: 107.52 and 148.32; 64 and 191.5 (to 192); 0 and 255.
        HandLookCase{"OptionsOverGrey",
                     htOptions,
                     QColor(128, 128, 128),
                     {{123, 123, 133}, {120, 120, 136}, {112, 112, 144}},
                     {{118, 118, 138}, {112, 112, 144}, {96, 96, 160}},
                     {{108, 108, 148}, {64, 64, 192}, {0, 0, 255}}},
        // Red (255, 0, 0); k as for yellow, so the red channel is yellow's and green and blue
        // are yellow's blue.
        HandLookCase{"CalibrationOverBlack",
                     htCalibration,
                     QColor(0, 0, 0),
                     {{20, 0, 0}, {32, 0, 0}, {64, 0, 0}},
                     {{31, 0, 0}, {48, 0, 0}, {96, 0, 0}},
                     {{41, 0, 0}, {128, 0, 0}, {255, 0, 0}}},
        HandLookCase{"CalibrationOverGrey",
                     htCalibration,
                     QColor(128, 128, 128),
                     {{138, 118, 118}, {144, 112, 112}, {160, 96, 96}},
                     {{143, 113, 113}, {152, 104, 104}, {176, 80, 80}},
                     {{148, 108, 108}, {192, 64, 64}, {255, 0, 0}}}),
    [](const ::testing::TestParamInfo<HandLookCase>& info) { return info.param.Name; });

// Single pixels where the white core shows, and pixels of a circle wider than high.
//
// On 65 pixels the step is 1 / 32: pixel 60 of the middle row has radius 0.875 exactly, weight
// 1, which the white core doubles past 1: the pixel turns white and its weight becomes
// 2 - 2 = 0, so the active look is white there. Pixel 59 has radius 27 / 32 and weight
// 1 - 8 / 32 = 0.75; doubled, 1.5: white, then weight 0.5, so each channel of the active look
// is 255 / 2 + c / 2 over any background: 127.5 rounds to 128 where c is 0.
//
// A circle of 65 by 33 pixels steps 1 / 32 across and 1 / 16 down: its middle pixel is (32, 16);
// (32, 2) and (60, 16) lie on radius 0.875, (32, 3) on 0.8125 (weight 0.5, doubled 1: not past
// it, so no white), and (5, 2) outside the ellipse.
namespace {
struct HandPixelCase {
    const char* Name;
    THighlightType Type;
    QColor Background;
    QSize Size;
    QPoint Point;
    TRgb Idle, Lit, Active;
};
class BoardHighlightHandPixels : public ::testing::TestWithParam<HandPixelCase> {};
} // namespace

TEST_P(BoardHighlightHandPixels, MatchTheWorkedPixel) {
    const HandPixelCase& c = GetParam();
    const PaintedCircle painted(c.Type, c.Background, c.Size);
    const TBoardHighlight& h = *painted.Circle;
    ASSERT_TRUE(h.Prepared());
    ASSERT_EQ(h.IdleImage().Image().size(), c.Size);
    EXPECT_EQ(RgbAt(h.IdleImage(), c.Point), c.Idle);
    EXPECT_EQ(RgbAt(h.LitImage(), c.Point), c.Lit);
    EXPECT_EQ(RgbAt(h.ActiveImage(), c.Point), c.Active);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardHighlightHandPixels,
    ::testing::Values(
        // Weight 1: idle 0.5 * 255 = 127.5 (to even 128), lit 191.25.
        HandPixelCase{"SettingsWhiteLine",
                      htSettings,
                      QColor(0, 0, 0),
                      QSize(65, 65),
                      QPoint(60, 32),
                      {128, 128, 0},
                      {191, 191, 0},
                      {255, 255, 255}},
        // Weight 1 over grey: idle a = 0.25, lit 0.5: 128 - 128a and 128 + 127a.
        HandPixelCase{"OptionsWhiteLineOverGrey",
                      htOptions,
                      QColor(128, 128, 128),
                      QSize(65, 65),
                      QPoint(60, 32),
                      {96, 96, 160},
                      {64, 64, 192},
                      {255, 255, 255}},
        HandPixelCase{"CalibrationWhiteLine",
                      htCalibration,
                      QColor(0, 0, 0),
                      QSize(65, 65),
                      QPoint(60, 32),
                      {128, 0, 0},
                      {191, 0, 0},
                      {255, 255, 255}},
        // Weight 0.75: idle a = 0.375 (175.625, 80), lit 0.5625 (199.4375, 56).
        HandPixelCase{"SettingsWhiteCoreEdgeOverGrey",
                      htSettings,
                      QColor(128, 128, 128),
                      QSize(65, 65),
                      QPoint(59, 32),
                      {176, 176, 80},
                      {199, 199, 56},
                      {255, 255, 128}},
        // Idle a = 0.1875 (47.8125), lit 0.375 (95.625).
        HandPixelCase{"OptionsWhiteCoreEdge",
                      htOptions,
                      QColor(0, 0, 0),
                      QSize(65, 65),
                      QPoint(59, 32),
                      {0, 0, 48},
                      {0, 0, 96},
                      {128, 128, 255}},
        // Idle a = 0.375 (95.625), lit 0.5625 (143.4375).
        HandPixelCase{"CalibrationWhiteCoreEdge",
                      htCalibration,
                      QColor(0, 0, 0),
                      QSize(65, 65),
                      QPoint(59, 32),
                      {96, 0, 0},
                      {143, 0, 0},
                      {255, 128, 128}},
        HandPixelCase{"WideCircleMiddle",
                      htSettings,
                      QColor(0, 0, 0),
                      QSize(65, 33),
                      QPoint(32, 16),
                      {20, 20, 0},
                      {31, 31, 0},
                      {41, 41, 0}},
        HandPixelCase{"WideCircleTopOfTheRing",
                      htSettings,
                      QColor(0, 0, 0),
                      QSize(65, 33),
                      QPoint(32, 2),
                      {128, 128, 0},
                      {191, 191, 0},
                      {255, 255, 255}},
        HandPixelCase{"WideCircleSideOfTheRing",
                      htSettings,
                      QColor(0, 0, 0),
                      QSize(65, 33),
                      QPoint(60, 16),
                      {128, 128, 0},
                      {191, 191, 0},
                      {255, 255, 255}},
        // Weight 0.5: idle 63.75, lit 95.625, active 1.0 without white.
        HandPixelCase{"WideCircleInsideTheRing",
                      htSettings,
                      QColor(0, 0, 0),
                      QSize(65, 33),
                      QPoint(32, 3),
                      {64, 64, 0},
                      {96, 96, 0},
                      {255, 255, 0}},
        HandPixelCase{"WideCircleCorner",
                      htSettings,
                      QColor(0, 0, 0),
                      QSize(65, 33),
                      QPoint(5, 2),
                      {0, 0, 0},
                      {0, 0, 0},
                      {0, 0, 0}}),
    [](const ::testing::TestParamInfo<HandPixelCase>& info) { return info.param.Name; });

// A type given after the first paint changes neither look: the circle stays yellow in each,
// also in the lit looks, which are made after the change.
TEST(BoardHighlightLooks, ATypeGivenAfterTheFirstPaintRebuildsNoLook) {
    PaintedCircle painted(htSettings, QColor(0, 0, 0));
    TBoardHighlight& h = *painted.Circle;
    ASSERT_TRUE(h.Prepared());
    h.SetHighlightType(htCalibration);
    BackendProbe::Grab(painted.Board);
    ProcessEvents();
    EXPECT_EQ(RgbAt(h.IdleImage(), kCentre), (TRgb{20, 20, 0}));
    EXPECT_EQ(RgbAt(h.LitImage(), kCentre), (TRgb{31, 31, 0}));
    EXPECT_EQ(RgbAt(h.ActiveImage(), kCentre), (TRgb{41, 41, 0}));
    EXPECT_EQ(RgbAt(h.ActiveImage(), QPoint(60, 32)), (TRgb{255, 255, 255}));
    // Lit, the circle paints the yellow lit look.
    h.SetCreatePopup(false);
    h.Perform(CM_MOUSEENTER, 0, 0);
    const QImage board = BackendProbe::Grab(painted.Board);
    const QRgb shown = board.pixel(kCentre);
    EXPECT_EQ((TRgb{qRed(shown), qGreen(shown), qBlue(shown)}), (TRgb{31, 31, 0}));
}

// ---- Published properties of the layouts ----------------------------------------------------

namespace {

// A page whose handlers record the mouse events of its circle.
class TMousePage : public TForm {
    Q_OBJECT
    Q_PROPERTY(TBoardImage* Board MEMBER Board)
    Q_PROPERTY(TBoardHighlight* Spot MEMBER Spot)

public:
    TMousePage() : TForm(nullptr) {}
    TBoardImage* Board = nullptr;
    TBoardHighlight* Spot = nullptr;
    QStringList Calls;

    Q_INVOKABLE void SpotMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                   int Y) {
        Record("down", Sender, X, Y, Button == mbLeft && Shift.testFlag(ssLeft));
    }
    Q_INVOKABLE void SpotMouseMove(TObject* Sender, TShiftState /*Shift*/, int X, int Y) {
        Record("move", Sender, X, Y, true);
    }
    Q_INVOKABLE void SpotMouseUp(TObject* Sender, TMouseButton Button, TShiftState /*Shift*/, int X,
                                 int Y) {
        Record("up", Sender, X, Y, Button == mbLeft);
    }

private:
    void Record(const char* What, TObject* Sender, int X, int Y, bool LeftButton) {
        Calls.append(QStringLiteral("%1 %2 %3,%4%5")
                         .arg(QLatin1String(What), Sender == Spot ? "Spot" : "?")
                         .arg(X)
                         .arg(Y)
                         .arg(LeftButton ? "" : " (not the left button)"));
    }
};

} // namespace

TEST(BoardHighlightLayout, TakesMouseEventsCursorAndHelpProperties) {
    TMousePage page;
    page.LoadLayout(QStringLiteral(R"(object Page: TMousePage
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  object Board: TBoardImage
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    AutoSize = False
    CenterOnForm = False
    object Spot: TBoardHighlight
      Left = 40
      Top = 30
      Width = 50
      Height = 50
      Cursor = crHandPoint
      HelpType = htKeyword
      HelpKeyword = 'dc-power'
      HelpContext = 42
      Title = 'Spot'
      CreatePopup = False
      OnMouseDown = SpotMouseDown
      OnMouseMove = SpotMouseMove
      OnMouseUp = SpotMouseUp
    end
  end
end
)"));
    ASSERT_NE(page.Spot, nullptr);
    EXPECT_EQ(page.Spot->Cursor(), crHandPoint);
    EXPECT_EQ(page.Spot->HelpType(), htKeyword);
    EXPECT_EQ(page.Spot->HelpKeyword(), "dc-power");
    EXPECT_EQ(page.Spot->HelpContext(), 42);

    // As on any control: board coordinates in, the circle's own coordinates out.
    const auto keys = static_cast<std::intptr_t>(TShiftState(ssLeft).toInt());
    BackendProbe::Mouse(page.Board, WM_MOUSEMOVE, 0, TPoint(45, 40));
    BackendProbe::Mouse(page.Board, WM_LBUTTONDOWN, keys, TPoint(50, 41));
    BackendProbe::Mouse(page.Board, WM_LBUTTONUP, 0, TPoint(52, 43));
    EXPECT_EQ(page.Calls, QStringList({"move Spot 5,10", "down Spot 10,11", "up Spot 12,13"}));
}

// The board image's window shows the pointer of the graphic child under the mouse, and its own
// elsewhere; a windowed control shows its own.
TEST(BoardHighlightLayout, CursorShowsWhileThePointerIsOverTheCircle) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* board = new TBoardImage(&form);
    board->SetCenterOnForm(false);
    board->SetAutoSize(false);
    board->SetParent(&form);
    board->SetBounds(0, 0, 300, 200);
    auto* spot = new TBoardHighlight(&form);
    spot->SetParent(board);
    spot->SetBounds(40, 30, 50, 50);
    spot->SetCreatePopup(false);
    spot->SetCursor(crHandPoint);
    QWidget* surface = BackendProbe::Widget(board);

    BackendProbe::Mouse(board, WM_MOUSEMOVE, 0, TPoint(60, 50));
    EXPECT_TRUE(surface->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(surface->cursor().shape(), Qt::PointingHandCursor);
    // A change while the pointer is over the circle shows at once.
    spot->SetCursor(crHelp);
    EXPECT_EQ(surface->cursor().shape(), Qt::WhatsThisCursor);
    BackendProbe::Mouse(board, WM_MOUSEMOVE, 0, TPoint(200, 150));
    EXPECT_FALSE(surface->testAttribute(Qt::WA_SetCursor));
    // The board's own pointer where no circle is.
    board->SetCursor(crCross);
    EXPECT_EQ(surface->cursor().shape(), Qt::CrossCursor);
    BackendProbe::Mouse(board, WM_MOUSEMOVE, 0, TPoint(60, 50));
    EXPECT_EQ(surface->cursor().shape(), Qt::WhatsThisCursor);
    BackendProbe::Mouse(board, WM_MOUSEMOVE, 0, TPoint(200, 150));
    EXPECT_EQ(surface->cursor().shape(), Qt::CrossCursor);
}

// ---- Simulated visits and lifetimes ---------------------------------------------------------

// A group whose circles open no popup: the help window's Start (WM_SHOWFIRST) and an accessible
// press light it and leave it lit; only a real leave of the mouse darkens it.
TEST_F(BoardHighlightTest, AGroupWithoutPopupsStaysLitAfterASimulatedVisit) {
    for (TBoardHighlight* h : {A1, A2, A3}) {
        h->SetCreatePopup(false);
    }
    Board->SetFirst(A2);
    Board->Perform(WM_SHOWFIRST, 0, 0);
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2", "A3"}));
    A1->Perform(CM_MOUSEENTER, 0, 0);
    A1->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(LitOnes().isEmpty());

    A3->AccessibleDefaultAction();
    EXPECT_EQ(LitOnes(), QStringList({"A1", "A2", "A3"}));
    EXPECT_EQ(A3->Popup(), nullptr);
}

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

// The description is the panel's lines, each the layout's text shown in the user's language:
// a line the layout noted is translated under its context, one that no layout noted stays.
TEST(BoardHighlightDescription, ShowsEachLineOfThePanelInTheUsersLanguage) {
    const ProgramCatalog catalog;
    TextCatalog::Note(QStringLiteral("Page.Panel"), QStringLiteral("The first line."));
    TextCatalog::Note(QStringLiteral("Page.Panel"), QStringLiteral("The third line."));
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"), {"Page.Panel"});
    TRadioPanel panel(nullptr);
    panel.Lines()->Add(QStringLiteral("The first line."));
    panel.Lines()->Add(QStringLiteral("A line of no layout."));
    panel.Lines()->Add(QStringLiteral("The third line."));
    TBoardHighlight circle(nullptr);
    circle.SetRadioPanel(&panel);
    EXPECT_EQ(circle.AccessibleDescription(),
              QString::fromUtf8("«The first line.»\nA line of no layout.\n«The third line.»"));
}
