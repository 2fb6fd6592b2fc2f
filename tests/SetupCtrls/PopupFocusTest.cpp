// Where the keyboard focus is in a highlight's popup on the hub board page: on its content
// panel (on Done when it has none) once it is built, shown again by a menu choice or focused
// by a click; on the control the user tabbed to, once the user has moved it; and the order in
// which Tab walks the popup's controls.

#include "BackendProbe.h"
#include "HubPage.h"
#include "TBoardHighlight.h"
#include "TestSupport.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ::PrintTo;

// The popup whose focus a case looks at: the DC power popup, whose panel holds controls; the
// upstream connector's, whose panel holds text only; or that one without its panel, which the
// case takes away before the popup is built.
enum class Kind { DCPower, TextOnly, NoPanel };

QString NameIn(TWinControl* Parent, QWidget* Focus) {
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        auto* windowed = qobject_cast<TWinControl*>(Parent->Controls(i));
        if (windowed == nullptr) {
            continue;
        }
        if (BackendProbe::Widget(windowed) == Focus) {
            return windowed->Name();
        }
        const QString inner = NameIn(windowed, Focus);
        if (!inner.isEmpty()) {
            return inner;
        }
    }
    return {};
}

// The component name of the control that the popup's window focuses (or focused last).
QString FocusedIn(TPopupForm* Popup) {
    QWidget* focus = BackendProbe::FocusWidget(Popup);
    if (focus == nullptr) {
        return QStringLiteral("(none)");
    }
    if (focus == BackendProbe::Widget(Popup)) {
        return QStringLiteral("(popup's own area)");
    }
    const QString name = NameIn(Popup, focus);
    return name.isEmpty() ? QStringLiteral("?") : name;
}

class PopupFocus : public ::testing::Test {
public:
    Spot SpotOf(Kind K) const { return K == Kind::DCPower ? Spot::DCPower : Spot::Upstream; }
    TRadioPanel* PanelOf(Kind K) const {
        return K == Kind::DCPower ? Page.Form->DCInPanel : Page.Form->USBUpstreamPanel;
    }

    void Prepare(Kind K) {
        if (K == Kind::NoPanel) {
            Page.Form->USBUpstreamHighlight0->SetRadioPanel(nullptr);
        }
        Current = SpotOf(K);
    }

    TBoardHighlight* Circle() const { return Page.Members(Current).front(); }
    TPopupForm* Popup() const { return Page.Popup(Current); }

    // Hovering the circle builds the popup the first time and shows it again later.
    void Hover() {
        Page.MoveOnto(Circle());
        ProcessEvents();
    }
    // The mouse on the circle is pressed: the popup is pinned and focused.
    void ClickCircle() { Page.Click(Circle()); }
    void MenuChoice() { Page.Choose(EntryOf(Current)); }
    void Done() { Page.Done(Current); }
    void Tab(Qt::KeyboardModifiers Modifiers = {}) {
        QTest::keyClick(BackendProbe::FocusWidget(Popup()), Qt::Key_Tab, Modifiers);
        ProcessEvents();
    }

    QString Focused() const {
        TPopupForm* popup = Popup();
        if (popup == nullptr) {
            return QStringLiteral("(no popup)");
        }
        return FocusedIn(popup);
    }

    HubPage Page;
    Spot Current = Spot::DCPower;
};

// Steps taken after the popup was first built by a hover, and the control focused afterwards.
struct FocusCase {
    const char* Name;
    Kind Popup;
    std::function<void(PopupFocus&)> Steps;
    const char* Expected;
};

class PopupFocusAfter : public PopupFocus, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(PopupFocusAfter, FocusIsWhereTheKitPutsIt) {
    const FocusCase& c = GetParam();
    Prepare(c.Popup);
    Hover();
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Popup()->Visible());
    c.Steps(*this);
    EXPECT_EQ(Focused(), c.Expected);
}

const auto kNothing = [](PopupFocus&) {};
const auto kClick = [](PopupFocus& F) { F.ClickCircle(); };
const auto kDoneThenMenu = [](PopupFocus& F) {
    F.Done();
    F.MenuChoice();
};
const auto kTabTwice = [](PopupFocus& F) {
    F.Tab();
    F.Tab();
};
const auto kTabTwiceThenClick = [](PopupFocus& F) {
    F.Tab();
    F.Tab();
    F.ClickCircle();
};
const auto kTabTwiceDoneThenMenu = [](PopupFocus& F) {
    F.Tab();
    F.Tab();
    F.Done();
    F.MenuChoice();
};

INSTANTIATE_TEST_SUITE_P(
    Table, PopupFocusAfter,
    ::testing::Values(
        // Built and shown: the panel, or Done without one.
        FocusCase{"PanelAfterBuild", Kind::DCPower, kNothing, "DCInPanel"},
        FocusCase{"DoneAfterBuildWithoutPanel", Kind::NoPanel, kNothing, "DoneButton"},
        // A click pins the popup and focuses it: its active control keeps the focus.
        FocusCase{"PanelAfterClick", Kind::DCPower, kClick, "DCInPanel"},
        FocusCase{"DoneAfterClickWithoutPanel", Kind::NoPanel, kClick, "DoneButton"},
        // Closed and shown again by the menu: still the same control.
        FocusCase{"PanelAfterMenuChoice", Kind::DCPower, kDoneThenMenu, "DCInPanel"},
        FocusCase{"DoneAfterMenuChoiceWithoutPanel", Kind::NoPanel, kDoneThenMenu, "DoneButton"},
        // The user tabbed on: the control reached last has the focus, and keeps it when the
        // popup is focused or shown again.
        FocusCase{"TabbedInPanelPopup", Kind::DCPower, kTabTwice, "PreviousButton"},
        FocusCase{"TabbedWithoutPanel", Kind::NoPanel, kTabTwice, "PreviousButton"},
        FocusCase{"TabbedThenClick", Kind::DCPower, kTabTwiceThenClick, "PreviousButton"},
        FocusCase{"TabbedThenClickWithoutPanel", Kind::NoPanel, kTabTwiceThenClick,
                  "PreviousButton"},
        FocusCase{"TabbedThenMenuChoice", Kind::DCPower, kTabTwiceDoneThenMenu, "PreviousButton"},
        FocusCase{"TabbedThenMenuChoiceWithoutPanel", Kind::NoPanel, kTabTwiceDoneThenMenu,
                  "PreviousButton"},
        FocusCase{"TextOnlyPanelAfterBuild", Kind::TextOnly, kNothing, "USBUpstreamPanel"},
        FocusCase{"TextOnlyPanelAfterClick", Kind::TextOnly, kClick, "USBUpstreamPanel"},
        FocusCase{"TextOnlyPanelAfterMenuChoice", Kind::TextOnly, kDoneThenMenu,
                  "USBUpstreamPanel"},
        FocusCase{"TabbedInTextOnlyPopup", Kind::TextOnly, kTabTwice, "NextButton"}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.Name; });

TEST_F(PopupFocus, PinAndFocusGivesTheFocusBackAfterItWentToThePopupsOwnArea) {
    Prepare(Kind::DCPower);
    Hover();
    ASSERT_EQ(Focused(), "DCInPanel");
    BackendProbe::Widget(Popup())->setFocus();
    ProcessEvents();
    ASSERT_EQ(Focused(), "(popup's own area)");
    Circle()->PinAndFocus();
    ProcessEvents();
    EXPECT_EQ(Focused(), "DCInPanel");
}

// ---- Tab order -----------------------------------------------------------------------------

// Whether the panels' windows were made at the idle moment after the first paint before the
// popup took its panel in.
struct TabCase {
    const char* Name;
    Kind Popup;
    bool PreparedFirst;
    const char* Forward;
    const char* Backward;
};

// The page without a hand on it: shown, and painted with its idle moment only when a case asks.
class PopupTabOrder : public ::testing::TestWithParam<TabCase> {
public:
    PopupTabOrder() { QCursor::setPos(HubPage::kAway); }

    TRadioPanel* PanelOf(Kind K) const {
        return K == Kind::DCPower ? Form->DCInPanel : Form->USBUpstreamPanel;
    }
    TBoardHighlight* CircleOf(Kind K) const {
        return K == Kind::DCPower ? Form->DCInHighlight : Form->USBUpstreamHighlight0;
    }

    QString Walk(TPopupForm* Popup, int Count, Qt::KeyboardModifiers Modifiers = {}) {
        QStringList walk;
        for (int i = 0; i < Count; ++i) {
            QTest::keyClick(BackendProbe::FocusWidget(Popup), Qt::Key_Tab, Modifiers);
            ProcessEvents();
            walk.append(FocusedIn(Popup));
        }
        return walk.join(u' ');
    }

    std::unique_ptr<TMainForm> Form = std::make_unique<TMainForm>(nullptr);
};

TEST_P(PopupTabOrder, TabVisitsThePanelsControlsThenTheButtonsThenTheText) {
    const TabCase& c = GetParam();
    Form->Show();
    if (c.PreparedFirst) {
        ProcessEvents();
        BackendProbe::Widget(Form->BoardImage1)->repaint();
        ProcessEvents();
        ASSERT_TRUE(BackendProbe::HasWidget(PanelOf(c.Popup)));
    } else {
        ASSERT_FALSE(BackendProbe::HasWidget(PanelOf(c.Popup)));
    }
    CircleOf(c.Popup)->Perform(CM_MOUSEENTER, 0, 0);
    TPopupForm* popup = CircleOf(c.Popup)->Popup();
    ASSERT_NE(popup, nullptr);
    // The first paint and its idle moment, if they have not come yet.
    ProcessEvents();
    BackendProbe::Widget(Form->BoardImage1)->repaint();
    ProcessEvents();
    EXPECT_EQ(FocusedIn(popup), PanelOf(c.Popup)->Name());
    EXPECT_EQ(Walk(popup, 6), c.Forward);
    EXPECT_EQ(Walk(popup, 6, Qt::ShiftModifier), c.Backward);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PopupTabOrder,
    ::testing::Values(
        // From the panel (no tab stop itself): the selection box, the three buttons, the text,
        // and round again; back from where the walk ended. The jumpers are drawn on the panel
        // and take no focus.
        TabCase{"DCPowerBuiltBeforeIdle", Kind::DCPower, false,
                "DCInCombo PreviousButton NextButton DoneButton StatusMemo DCInCombo",
                "StatusMemo DoneButton NextButton PreviousButton DCInCombo StatusMemo"},
        TabCase{"DCPowerBuiltAfterIdle", Kind::DCPower, true,
                "DCInCombo PreviousButton NextButton DoneButton StatusMemo DCInCombo",
                "StatusMemo DoneButton NextButton PreviousButton DCInCombo StatusMemo"},
        TabCase{"TextOnlyBuiltBeforeIdle", Kind::TextOnly, false,
                "PreviousButton NextButton DoneButton StatusMemo PreviousButton NextButton",
                "PreviousButton StatusMemo DoneButton NextButton PreviousButton StatusMemo"},
        TabCase{"TextOnlyBuiltAfterIdle", Kind::TextOnly, true,
                "PreviousButton NextButton DoneButton StatusMemo PreviousButton NextButton",
                "PreviousButton StatusMemo DoneButton NextButton PreviousButton StatusMemo"}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return info.param.Name; });

} // namespace
