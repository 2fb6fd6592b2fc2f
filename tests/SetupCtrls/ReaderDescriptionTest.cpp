// What a screen reader hears of the hub board page before and after a popup opens: each
// circle describes its place with its panel's whole text, the board picture is an image named
// after the card, each content panel is named after its place, and the popup's text box reads
// its text. The expected texts are those of the stored layout (assets/template.lfm).

#include "BackendProbe.h"
#include "HubPage.h"
#include "TBoardHighlight.h"
#include "TSetupSupporter.h"
#include "TestSupport.h"
#include "system/TApplication.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <gtest/gtest.h>

namespace {

using ::PrintTo;

// The one line of each panel's Lines in the layout, and the place it belongs to.
struct PlaceText {
    // Suffix of the instantiated test's name, so it holds no spaces, unlike PlaceName.
    const char* Name;
    Spot Place;
    // The accessible name expected of the place's content panel.
    const char* PlaceName;
    const char* Text;
};

// Each of the five entries runs all three ReaderDescription tests below.
const PlaceText kPlaces[] = {
    {"Upstream", Spot::Upstream, "Upstream Connector",
     "The \"upstream\" USB port has a USB 3.1 type B socket."},
    {"DCPower", Spot::DCPower, "DC Power",
     "Power is brought in via either the power jack or the screw terminal. This is in turn "
     "provided to the \"downstream\" side."},
    {"UpstreamLEDs", Spot::UpstreamLEDs, "Power/Activity LEDs",
     "The large green LED indicates overall power. The small red LED indicates activity."},
    {"Downstream", Spot::Downstream, "Downstream Connectors",
     "Each \"downstream\" port has a USB 3.1 type A socket. The default version has latching "
     "connectors, while the economy version has non-latching connectors."},
    {"DownstreamLEDs", Spot::DownstreamLEDs, "Downstream LEDs",
     "These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for USB 2 "
     "High-Speed, or red for fault."},
};

// Gives "(no interface)" when the control has no accessible interface, so that case fails the
// comparison with a readable text, even against an expected "".
QString Read(TControl* Control, QAccessible::Text Which) {
    QAccessibleInterface* iface = BackendProbe::Accessible(Control);
    return iface != nullptr ? iface->text(Which) : QStringLiteral("(no interface)");
}

// Each test gets a fresh HubPage, so a popup opened in one case is never open in the next.
class ReaderDescription : public ::testing::TestWithParam<PlaceText> {
public:
    HubPage Page;
};

} // namespace

// Every circle of the place is checked, not only the first, and both before and after the popup
// exists, so the description must not depend on the popup.
TEST_P(ReaderDescription, EveryCircleOfThePlaceDescribesItWithItsPanelsText) {
    const PlaceText& p = GetParam();
    for (TBoardHighlight* circle : Page.Members(p.Place)) {
        SCOPED_TRACE(circle->Name().toStdString());
        EXPECT_EQ(Read(circle, QAccessible::Description), p.Text) << "before the popup opens";
    }
    // Hovering the place's first circle is what builds its popup; the assertion stops the second
    // loop from running against a page that never opened it.
    Page.MoveOnto(Page.Members(p.Place).front());
    ASSERT_NE(Page.Popup(p.Place), nullptr);
    for (TBoardHighlight* circle : Page.Members(p.Place)) {
        EXPECT_EQ(Read(circle, QAccessible::Description), p.Text) << "with the popup open";
    }
}

TEST_P(ReaderDescription, ThePanelIsNamedAfterItsPlace) {
    const PlaceText& p = GetParam();
    // The panel is taken from the first circle and read twice, because it sits on the main window
    // until the popup takes it in.
    TRadioPanel* panel = Page.Members(p.Place).front()->RadioPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Read(panel, QAccessible::Name), p.PlaceName) << "parked on the main window";
    Page.MoveOnto(Page.Members(p.Place).front());
    EXPECT_EQ(Read(panel, QAccessible::Name), p.PlaceName) << "in the popup";
    EXPECT_EQ(BackendProbe::Accessible(panel)->role(), QAccessible::Pane);
}

// The whole text is read from character 0 to characterCount, so any extra or missing text fails,
// not just a prefix mismatch.
TEST_P(ReaderDescription, ThePopupsTextBoxReadsItsText) {
    const PlaceText& p = GetParam();
    Page.MoveOnto(Page.Members(p.Place).front());
    TPopupForm* popup = Page.Popup(p.Place);
    ASSERT_NE(popup, nullptr);
    QAccessibleInterface* memo = BackendProbe::Accessible(popup->StatusMemo());
    ASSERT_NE(memo, nullptr);
    QAccessibleTextInterface* text = memo->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), p.Text);
    EXPECT_TRUE(memo->state().readOnly);
}

// Test names end in the entry's Name, for instance
// Layout/ReaderDescription.ThePanelIsNamedAfterItsPlace/DCPower.
INSTANTIATE_TEST_SUITE_P(Layout, ReaderDescription, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceText>& info) {
                             return info.param.Name;
                         });

// The first check shows the description came from the panel; "" afterwards, rather than "(no
// interface)", shows the circle keeps its interface.
TEST(ReaderDescriptionWithoutPanel, ACircleWithoutAPanelHasNoDescription) {
    HubPage page;
    TBoardHighlight* circle = page.Form->USBUpstreamHighlight0;
    ASSERT_FALSE(Read(circle, QAccessible::Description).isEmpty());
    circle->SetRadioPanel(nullptr);
    EXPECT_EQ(Read(circle, QAccessible::Description), "");
    // Its name is still its title.
    EXPECT_EQ(Read(circle, QAccessible::Name), "Upstream Connector");
}

// ---- The board picture -----------------------------------------------------------------------

namespace {

class BoardPictureName : public ::testing::Test {
public:
    // The destructor body runs before the Page member is destroyed, so the application never keeps
    // the form as its main form once the form is gone.
    BoardPictureName() { Application->SetMainFormForTesting(Page.Form.get()); }
    ~BoardPictureName() override { Application->SetMainFormForTesting(nullptr); }

    HubPage Page;
};

} // namespace

// The role is already Graphic before BuildWindows, while the name stays empty until that call.
TEST_F(BoardPictureName, IsAnImageNamedWhenTheSupporterBuildsItsWindows) {
    TBoardImage* board = Page.Board();
    EXPECT_EQ(BackendProbe::Accessible(board)->role(), QAccessible::Graphic);
    EXPECT_EQ(Read(board, QAccessible::Name), "") << "before the build";
    Page.Form->SetSup->BuildWindows();
    EXPECT_EQ(Read(board, QAccessible::Name), "KP4-SS-30");
}

// With SetUseCardNameB(true), name B is taken even though name A is set as well.
TEST_F(BoardPictureName, TakesTheCardNameTheSupporterUses) {
    TSetupSupporter* sup = Page.Form->SetSup;
    sup->SetCardNameA(QStringLiteral("Card A"));
    sup->SetCardNameB(QStringLiteral("Card B"));
    sup->SetUseCardNameB(true);
    sup->BuildWindows();
    EXPECT_EQ(Read(Page.Board(), QAccessible::Name), "Card B");
}
