/*
 * Checks the main window as its stored layout builds it: the window's own settings and menu tree,
 * the board photograph as its first child, where that photograph moves once the window is shown
 * maximised and painted, and the stored place, type, panel and title of each circle and each
 * hidden panel. Each test makes its own ownerless TMainForm and drops it at the end, and the tests
 * that show it hide it again first. The circle table is compared by position against the board's
 * children, so its rows must follow the layout's order, while panels are looked up by name.
 */
#include "BackendProbe.h"
#include "TBoardHighlight.h"
#include "TRadioPanel.h"
#include "TestSupport.h"
#include "graphics/TJPEGImage.h"
#include "system/TApplication.h"
#include "system/TScreen.h"
#include "template.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

TEST(MainForm, IsBuiltFromItsStoredLayout) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    EXPECT_EQ(form->Name(), "MainForm");
    EXPECT_EQ(form->Caption(), "Setup");
    EXPECT_EQ(form->BoundsRect(), Bounds(304, 76, 928, 818));
    EXPECT_EQ(form->Align(), alClient);
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_EQ(form->Color(), clWhite);
    EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
    // At 96 pixels per inch, 8 points is 8 × 96 / 72 ≈ 10.67, rounded to 11 pixels; the negative
    // height is that character height, so these three checks must agree.
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(form->Font()->Size(), 8);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->TextHeight(), 13);
    EXPECT_FALSE(form->OldCreateOrder());
    EXPECT_EQ(form->Menu(), form->MainMenu1);

    ASSERT_NE(form->MainMenu1, nullptr);
    // Captions keep the & that marks each item's accelerator letter.
    EXPECT_EQ(Captions(form->MainMenu1->Items()), QStringList({"&File", "&Help"}));
    EXPECT_EQ(Captions(form->File1), QStringList({"&Exit"}));
    EXPECT_EQ(Captions(form->Help1),
              QStringList({"H&ow to use this program", "&Technical Support"}));
    EXPECT_EQ(form->Exit2->Parent(), form->File1);
    EXPECT_EQ(form->Howtousethisprogram1->Parent(), form->Help1);
    EXPECT_EQ(form->TechnicalSupport1->Parent(), form->Help1);
}

TEST(MainForm, CarriesTheBoardPhotographAsItsFirstChild) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    TBoardImage* board = form->BoardImage1;
    ASSERT_NE(board, nullptr);
    ASSERT_GE(form->ControlCount(), 1);
    // The photograph is child 0 of the window; the circles are children of the photograph itself,
    // as the circle test below relies on.
    EXPECT_EQ(form->Controls(0), board);
    EXPECT_EQ(board->BoundsRect(), Bounds(150, 98, 600, 484));
    EXPECT_EQ(board->Picture()->Graphic()->ClassName(), "TJPEGImage");
    // The picture is 600 × 484, the same as the stored width and height above, as AutoSize keeps
    // them.
    EXPECT_EQ(board->Picture()->Width(), 600);
    EXPECT_EQ(board->Picture()->Height(), 484);
    EXPECT_EQ(board->Menu(), form->MainMenu1);
    EXPECT_TRUE(board->AutoSize());
    EXPECT_TRUE(board->CenterOnForm());
    EXPECT_TRUE(board->Scale());
    EXPECT_FALSE(board->Center());
    EXPECT_FALSE(board->Stretch());
    EXPECT_FALSE(board->Transparent());
    EXPECT_TRUE(board->Opaque());
}

TEST(MainForm, ShowsMaximisedWithThePhotographCentredOnItsOuterSize) {
    auto form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    ProcessEvents();
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_EQ(form->ClientWidth(), Screen->Width());
    // The photograph is only expected at its centred place after a paint, so the repaint comes
    // before the position checks.
    BackendProbe::Widget(form->BoardImage1)->repaint();
    // The stored place is kept apart from the place actually used.
    EXPECT_EQ(form->BoardImage1->LayoutLeft(), 150);
    EXPECT_EQ(form->BoardImage1->LayoutTop(), 98);
    // Centring uses the outer Width and Height, not the client size: for an outer width of 1280
    // the left is Div(1280 - 600, 2) = 340.
    EXPECT_EQ(form->BoardImage1->Left(), Div(form->Width() - 600, 2));
    EXPECT_EQ(form->BoardImage1->Top(), Div(form->Height() - 484, 2));
    form->Hide();
}

TEST(MainForm, ScreenShowsThePhotographWhereItCentredItself) {
    auto form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    ProcessEvents();
    const TBoardImage* board = form->BoardImage1;
    // The cast relies on the graphic being a TJPEGImage, which the test above checks by class
    // name.
    const QImage photo = static_cast<TJPEGImage*>(board->Picture()->Graphic())->Image();
    const QPoint origin = board->ClientToScreen(QPoint(0, 0));
    const auto screenShot = [] {
        // Grabbing window 0 takes the whole primary screen, so the photograph's pixels are read
        // where the screen really shows them.
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    };
    // Painting settles within a few passes; a photograph left at its layout place never does.
    WaitUntil(
        [&] { return screenShot().pixel(origin + QPoint(599, 483)) == photo.pixel(599, 483); });
    const QImage screen = screenShot();
    // Two corners, with (599, 483) the last pixel of the 600 × 484 image, and two inner points.
    for (const QPoint p : {QPoint(0, 0), QPoint(300, 242), QPoint(599, 483), QPoint(450, 100)}) {
        EXPECT_EQ(screen.pixel(origin + p), photo.pixel(p)) << p.x() << "," << p.y();
    }
    form->Hide();
}

// The page's circles as its table gives them: place, type, panel and title; the type is the
// stored one, or the default where the layout leaves it out.
struct StoredHighlight {
    const char* Name;
    TRect Bounds;
    THighlightType Type;
    const char* Panel;
    const char* Title;
};

TEST(MainForm, PlacesEveryCircleAsTheLayoutStoresIt) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    const StoredHighlight expected[] = {
        {"USBUpstreamHighlight0", Bounds(24, 184, 121, 73), htOptions, "USBUpstreamPanel",
         "&Upstream Connector"},
        {"DCInHighlight", Bounds(0, 264, 144, 160), htSettings, "DCInPanel", "DC &Power"},
        {"LEDUpstreamHighlight", Bounds(32, 96, 97, 53), htOptions, "LEDUpstreamPanel",
         "Power/Activity &LEDs"},
        {"USBDownstreamHighlight0", Bounds(472, 60, 128, 74), htOptions, "USBDownstreamPanel",
         "&Downstream Connectors"},
        {"USBDownstreamHighlight1", Bounds(472, 160, 128, 74), htOptions, "USBDownstreamPanel",
         "&Downstream Connectors"},
        {"USBDownstreamHighlight2", Bounds(472, 260, 128, 74), htOptions, "USBDownstreamPanel",
         "&Downstream Connectors"},
        {"USBDownstreamHighlight3", Bounds(472, 360, 128, 74), htOptions, "USBDownstreamPanel",
         "&Downstream Connectors"},
        {"LEDDownstreamHighlight0", Bounds(568, 36, 22, 22), htOptions, "LEDDownstreamPanel",
         "Downstream LEDs"},
        {"LEDDownstreamHighlight1", Bounds(568, 136, 22, 22), htOptions, "LEDDownstreamPanel",
         "Downstream LEDs"},
        {"LEDDownstreamHighlight2", Bounds(568, 236, 22, 22), htOptions, "LEDDownstreamPanel",
         "Downstream LEDs"},
        {"LEDDownstreamHighlight3", Bounds(568, 336, 22, 22), htOptions, "LEDDownstreamPanel",
         "Downstream LEDs"},
    };
    const TBoardImage* board = form->BoardImage1;
    // The count check makes a missing or extra circle fail before any row is compared.
    ASSERT_EQ(board->ControlCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < board->ControlCount(); ++i) {
        const StoredHighlight& want = expected[i];
        SCOPED_TRACE(want.Name);
        // A child that is not a TBoardHighlight gives null here, and the assertion turns that into
        // a failure.
        const auto* h = qobject_cast<const TBoardHighlight*>(board->Controls(i));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Name(), want.Name);
        EXPECT_EQ(h->BoundsRect(), want.Bounds);
        EXPECT_EQ(h->HighlightType(), want.Type);
        ASSERT_NE(h->RadioPanel(), nullptr);
        EXPECT_EQ(h->RadioPanel()->Name(), want.Panel);
        EXPECT_EQ(h->Title(), want.Title);
        EXPECT_TRUE(h->CreatePopup());
    }
}

// One row per panel: stored place, tab order and its text.
struct StoredPanel {
    const char* Name;
    TRect Bounds;
    int TabOrder;
    const char* Text;
};

TEST(MainForm, KeepsEveryPanelHiddenWithItsPlaceAndItsOneLineOfText) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    // Some stored places reach outside the stored 928-wide window, for example a left of -120, or
    // 760 + 177 = 937 on the right; the test only checks they are kept as stored.
    const StoredPanel expected[] = {
        {"USBUpstreamPanel", Bounds(-120, 304, 242, 9), 1,
         R"(The "upstream" USB port has a USB 3.1 type B socket.)"},
        {"LEDUpstreamPanel", Bounds(-56, 136, 177, 9), 2,
         "The large green LED indicates overall power. The small red LED indicates activity."},
        {"DCInPanel", Bounds(-48, 464, 176, 176), 3,
         R"(Power is brought in via either the power jack or the screw terminal. This is in )"
         R"(turn provided to the "downstream" side.)"},
        {"USBDownstreamPanel", Bounds(760, 368, 177, 9), 4,
         R"(Each "downstream" port has a USB 3.1 type A socket. The default version has )"
         R"(latching connectors, while the economy version has non-latching connectors.)"},
        {"LEDDownstreamPanel", Bounds(760, 144, 177, 9), 5,
         "These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for "
         "USB 2 High-Speed, or red for fault."},
    };
    for (const StoredPanel& want : expected) {
        SCOPED_TRACE(want.Name);
        // A missing name or a component that is not a TRadioPanel gives null and fails the
        // assertion below.
        const auto* panel = qobject_cast<const TRadioPanel*>(form->FindComponent(want.Name));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Parent(), form.get());
        EXPECT_EQ(panel->BoundsRect(), want.Bounds);
        EXPECT_EQ(panel->TabOrder(), want.TabOrder);
        EXPECT_EQ(panel->BevelOuter(), bvNone);
        EXPECT_FALSE(panel->Visible());
        // Adjacent raw string literals join into one string, so each panel holds exactly one line.
        EXPECT_EQ(panel->Lines()->Strings(), QStringList{want.Text});
    }
}
