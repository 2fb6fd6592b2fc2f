/*
 * Tests the three-pin jumper control by sampling single pixels of its painted picture, by sending
 * mouse messages, by calling setters and by querying its accessible interface. The `JumperTest`
 * fixture puts a `CountingJumper` at (10, 20) on a white 400 x 300 form. `Paint` grabs the
 * jumper's rectangle from the form's surface, so every probe coordinate is relative to the
 * jumper's top-left corner. Most groups are value-parameterised suites whose rows name themselves
 * through their `Name` field. Orientation changes alter the size only at a paint after the jumper
 * has been painted once, so several tests control exactly when `Paint` runs.
 */
#include "TThreeJumper.h"
#include "BackendProbe.h"
#include "DerivedRadioPanel.h"
#include "JumperTestForm.h"
#include "MarkingTranslator.h"
#include "TRadioPanel.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "controls/TLabel.h"
#include "graphics/Colors.h"
#include "graphics/QtRectConversions.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Short names for the pixel tables: background, outline, base, pin, shunt.
constexpr TColor B = clBtnFace;
constexpr TColor K = clBlack;
constexpr TColor G = clGray;
constexpr TColor Y = clYellow;
constexpr TColor M = clMaroon;

// A single sampled pixel: a jumper-local position and the colour expected there.
struct Probe {
    int X, Y;
    TColor Colour;
};

// Compares colours as "(r, g, b)" text, so a failure prints readable values and alpha is ignored.
std::string Rgb(const QColor& Colour) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(Colour.red())
        .arg(Colour.green())
        .arg(Colour.blue())
        .toStdString();
}

// Uses `EXPECT` rather than `ASSERT`, so every wrong probe in a table is reported, each with its
// coordinates.
void ExpectPixels(const QImage& Image, const std::vector<Probe>& Probes) {
    for (const Probe& p : Probes) {
        EXPECT_EQ(Rgb(Image.pixelColor(p.X, p.Y)), Rgb(ColorToQColor(p.Colour)))
            << "at (" << p.X << ", " << p.Y << ")";
    }
}

// Table cases print as their names.
template <class Case>
requires requires(const Case& c) {
    c.Name;
}
// The `requires` clause limits this overload to types with a `Name` member, so other types keep
// gtest's default printing. Argument-dependent lookup finds it because it shares the anonymous
// namespace with the case structs.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

// Packs the left-button shift state into the `intptr` message parameter for the press messages.
// The release messages pass 0 because no button is held after the release.
std::intptr_t LeftButton() {
    return static_cast<std::intptr_t>(TShiftState(ssLeft).toInt());
}

// A jumper that counts the repaints it asks for.
class CountingJumper : public TThreeJumper {
public:
    using TThreeJumper::TThreeJumper;
    // Counts every repaint request, then forwards it so painting still happens.
    void Invalidate() override {
        ++Invalidations;
        TThreeJumper::Invalidate();
    }
    // The setter tests reset this to 0, because construction and parenting may already have
    // requested repaints.
    int Invalidations = 0;
};

// A jumper on a white form: white is not the jumper's own background, so any pixel that
// the jumper leaves unpainted shows.
class JumperTest : public ::testing::Test {
protected:
    // The jumper is created with the form as its owner and as its parent, so it is drawn on the
    // form's surface. Placing it at (10, 20) keeps the grabbed rectangle away from the form's
    // origin.
    JumperTest() {
        Form->SetBounds(0, 0, 400, 300);
        Form->SetColor(clWhite);
        Jumper = new CountingJumper(Form.get());
        Jumper->SetParent(Form.get());
        Jumper->SetLeft(10);
        Jumper->SetTop(20);
    }

    // Paints the form's client area as the platform does and cuts out the jumper's place.
    QImage Paint() {
        // `BoundsRect` is in the form's client coordinates, so the grab yields an image exactly
        // the jumper's size with (0, 0) at its top-left corner.
        return BackendProbe::Widget(Form.get())->grab(ToQRect(Jumper->BoundsRect())).toImage();
    }

    void ClickJumper() {
        // The centre is taken in form coordinates and the messages go to the form, as they would
        // from a real click. Press and release at the same point make one click.
        const TPoint centre = CentreOf(Jumper->BoundsRect());
        BackendProbe::Mouse(Form.get(), WM_LBUTTONDOWN, LeftButton(), centre);
        BackendProbe::Mouse(Form.get(), WM_LBUTTONUP, 0, centre);
    }

    // Follows the platform's order for a double click: down, up, a double-click message for the
    // second press, then up.
    void DoubleClickJumper() {
        const TPoint centre = CentreOf(Jumper->BoundsRect());
        BackendProbe::Mouse(Form.get(), WM_LBUTTONDOWN, LeftButton(), centre);
        BackendProbe::Mouse(Form.get(), WM_LBUTTONUP, 0, centre);
        BackendProbe::Mouse(Form.get(), WM_LBUTTONDBLCLK, LeftButton(), centre);
        BackendProbe::Mouse(Form.get(), WM_LBUTTONUP, 0, centre);
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    // This pointer is replaced by the quarter-turn test, which deletes the jumper and creates a
    // new one.
    CountingJumper* Jumper; // owned by Form
};

} // namespace

TEST_F(JumperTest, ValuesAfterConstruction) {
    // A jumper with no owner and no parent, used only to read its defaults.
    TThreeJumper fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 43);
    EXPECT_EQ(fresh.Height(), 18);
    EXPECT_EQ(fresh.JumperState(), jsOpen);
    EXPECT_EQ(fresh.Orientation(), otUp);
    EXPECT_EQ(fresh.BaseColor(), clGray);
    EXPECT_EQ(fresh.PinColor(), clYellow);
    EXPECT_EQ(fresh.JumperColor(), clMaroon);
    EXPECT_EQ(fresh.BorderStyle(), bsSingle);
    EXPECT_TRUE(fresh.AllowOpen());
    EXPECT_TRUE(fresh.ControlStyle().testFlag(csReplicatable));
    EXPECT_TRUE(fresh.Visible());
    EXPECT_TRUE(fresh.Enabled());
}

// ---- The painted picture -------------------------------------------------------------------

namespace {

// One picture row: the size, orientation, state and border style to set, and the probes to check.
struct PictureCase {
    const char* Name;
    int Width, Height;
    TOrientationType Orientation;
    TJumperState State;
    TBorderStyle Border;
    std::vector<Probe> Probes;
};

// 40 x 16 upright, shunt on the left: pins at x 9, 20, 31, radius 2; shunt (0, 0)-(26, 16).
const std::vector<Probe> kLeft40x16 = {{0, 0, K},  {0, 8, K},  {25, 8, K}, {24, 8, M},  {26, 8, G},
                                       {27, 8, G}, {1, 1, M},  {12, 0, K}, {12, 15, K}, {12, 1, M},
                                       {1, 8, M},  {9, 8, Y},  {20, 8, Y}, {31, 8, Y},  {22, 8, M},
                                       {6, 8, M},  {33, 8, G}, {38, 8, K}, {39, 8, B},  {39, 0, B}};

// The same picture turned a quarter anticlockwise into 16 x 40: left pin at the bottom.
const std::vector<Probe> kLeft40x16TurnedLeft = {{8, 30, Y}, {8, 32, Y}, {8, 33, M}, {8, 14, K},
                                                 {8, 13, G}, {8, 15, M}, {8, 8, Y},  {0, 39, K},
                                                 {8, 0, B},  {8, 19, Y}, {8, 1, K}};

// And a quarter clockwise: left pin at the top.
const std::vector<Probe> kLeft40x16TurnedRight = {{7, 9, Y},  {7, 25, K}, {7, 26, G},
                                                  {7, 24, M}, {7, 31, Y}, {7, 39, B},
                                                  {15, 0, K}, {7, 38, K}, {7, 6, M}};

// Half a turn: the shunt of jsLeft shows on the right.
const std::vector<Probe> kLeft40x16TurnedDown = {{14, 7, K}, {15, 7, M}, {13, 7, G},
                                                 {30, 7, Y}, {39, 7, K}, {0, 7, B}};

class JumperPicture : public JumperTest, public ::testing::WithParamInterface<PictureCase> {};

} // namespace

// Everything is set before the first paint, so no width/height exchange happens. The `ASSERT` on
// the image size keeps the probes inside the image.
TEST_P(JumperPicture, PaintsThePixels) {
    const PictureCase& c = GetParam();
    // Set before the first paint, as a layout does: the size is taken as it is.
    Jumper->SetWidth(c.Width);
    Jumper->SetHeight(c.Height);
    Jumper->SetOrientation(c.Orientation);
    Jumper->SetJumperState(c.State);
    Jumper->SetBorderStyle(c.Border);
    const QImage image = Paint();
    ASSERT_EQ(image.size(), QSize(c.Width, c.Height));
    ExpectPixels(image, c.Probes);
}

// gtest uses each row's `Name` as the test name, so names must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, JumperPicture,
    ::testing::Values(
        PictureCase{"Open40x16",
                    40,
                    16,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{0, 0, B},  {0, 8, B},   {39, 8, B},  {1, 1, B},  {2, 1, B},  {3, 1, K},
                     {20, 1, K}, {20, 14, K}, {20, 15, B}, {1, 14, B}, {3, 14, K}, {1, 8, K},
                     {38, 8, K}, {2, 8, G},   {20, 2, G},  {9, 8, Y},  {20, 8, Y}, {31, 8, Y},
                     {7, 8, Y},  {6, 8, G},   {10, 8, Y},  {11, 8, G}, {9, 6, Y},  {9, 5, G},
                     {9, 9, Y},  {9, 10, G},  {7, 6, G},   {8, 6, Y},  {29, 8, Y}, {28, 8, G},
                     {32, 8, Y}, {33, 8, G}}},
        PictureCase{"ShuntLeft40x16", 40, 16, otUp, jsLeft, bsSingle, kLeft40x16},
        PictureCase{"ShuntRight40x16",
                    40,
                    16,
                    otUp,
                    jsRight,
                    bsSingle,
                    {{13, 8, G},
                     {14, 8, K},
                     {15, 8, M},
                     {39, 8, K},
                     {38, 8, M},
                     {39, 0, K},
                     {0, 8, B},
                     {1, 8, K},
                     {9, 8, Y},
                     {20, 8, Y},
                     {31, 8, Y}}},
        PictureCase{"Open43x18",
                    43,
                    18,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{10, 9, Y}, {7, 9, Y},   {6, 9, G},   {12, 9, Y},  {13, 9, G}, {10, 6, Y},
                     {10, 5, G}, {10, 11, Y}, {10, 12, G}, {21, 9, Y},  {18, 9, Y}, {17, 9, G},
                     {23, 9, Y}, {24, 9, G},  {33, 9, Y},  {30, 9, Y},  {29, 9, G}, {35, 9, Y},
                     {36, 9, G}, {1, 9, K},   {41, 9, K},  {42, 9, B},  {21, 1, K}, {2, 1, B},
                     {3, 1, K},  {39, 1, K},  {40, 1, B},  {21, 16, K}, {21, 17, B}}},
        PictureCase{"ShuntLeft43x18",
                    43,
                    18,
                    otUp,
                    jsLeft,
                    bsSingle,
                    {{26, 9, K}, {25, 9, M}, {27, 9, G}, {24, 9, M}, {0, 17, K}, {21, 9, Y}}},
        PictureCase{"ShuntRight43x18",
                    43,
                    18,
                    otUp,
                    jsRight,
                    bsSingle,
                    {{14, 9, G},
                     {15, 9, K},
                     {16, 9, M},
                     {17, 9, M},
                     {29, 9, M},
                     {36, 9, M},
                     {42, 9, K},
                     {42, 17, K},
                     {33, 9, Y}}},
        PictureCase{"NoOutline40x16",
                    40,
                    16,
                    otUp,
                    jsOpen,
                    bsNone,
                    {{1, 8, G},
                     {20, 1, G},
                     {20, 14, G},
                     {38, 8, G},
                     {3, 1, G},
                     {1, 1, B},
                     {39, 8, B},
                     {0, 0, B}}},
        PictureCase{"NoOutlineShuntStillOutlined",
                    40,
                    16,
                    otUp,
                    jsLeft,
                    bsNone,
                    {{25, 8, K}, {0, 0, K}, {26, 8, G}, {38, 8, G}}},
        PictureCase{"HalfTurn40x16", 40, 16, otDown, jsLeft, bsSingle, kLeft40x16TurnedDown},
        // An odd width tells a half turn from a mirror image.
        PictureCase{"HalfTurn43x18",
                    43,
                    18,
                    otDown,
                    jsLeft,
                    bsSingle,
                    {{16, 8, K},
                     {15, 8, G},
                     {17, 8, M},
                     {32, 8, Y},
                     {42, 8, K},
                     {0, 8, B},
                     {1, 8, K},
                     {39, 8, M}}},
        PictureCase{"QuarterTurnLeft16x40", 16, 40, otLeft, jsLeft, bsSingle, kLeft40x16TurnedLeft},
        PictureCase{"QuarterTurnRight16x40", 16, 40, otRight, jsLeft, bsSingle,
                    kLeft40x16TurnedRight},
        PictureCase{"Width13NoPins",
                    13,
                    16,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{6, 8, G}, {3, 8, G}, {10, 8, G}, {1, 8, K}, {11, 8, K}, {0, 8, B}}},
        PictureCase{
            "Width13ShuntWithoutPins",
            13,
            16,
            otUp,
            jsLeft,
            bsSingle,
            {{7, 8, K}, {6, 8, M}, {3, 8, M}, {8, 8, G}, {10, 8, G}, {11, 8, K}, {12, 8, B}}},
        PictureCase{"Width14PinRadius1",
                    14,
                    16,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{4, 8, Y},
                     {3, 7, Y},
                     {5, 8, G},
                     {7, 8, Y},
                     {6, 7, Y},
                     {8, 8, G},
                     {7, 6, G},
                     {7, 9, G},
                     {10, 8, Y},
                     {11, 8, G}}},
        PictureCase{"Height4NoPins",
                    43,
                    4,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{21, 2, K}, {10, 1, K}, {0, 2, B}, {42, 2, B}, {21, 0, B}, {21, 3, B}}},
        PictureCase{"Height4ShuntWithoutPins",
                    43,
                    4,
                    otUp,
                    jsRight,
                    bsSingle,
                    {{14, 1, K}, {15, 1, K}, {16, 1, M}, {21, 2, M}, {33, 2, M}, {42, 0, K}}},
        PictureCase{"Height5PinRadius1",
                    43,
                    5,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{21, 2, Y}, {20, 1, Y}, {22, 2, G}, {10, 2, Y}, {11, 2, G}, {1, 2, K}}},
        // Round(4.5) is 4: rounding the half up would give radius 5.
        PictureCase{"Height20HalfRoundsDownToEven",
                    68,
                    20,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{34, 10, Y},
                     {34, 6, Y},
                     {34, 5, G},
                     {30, 10, Y},
                     {29, 10, G},
                     {37, 10, Y},
                     {38, 10, G},
                     {12, 10, Y},
                     {11, 10, G}}},
        // Round(3.5) is 4: truncating would give radius 3.
        PictureCase{"Height16HalfRoundsUpToEven",
                    68,
                    16,
                    otUp,
                    jsOpen,
                    bsSingle,
                    {{34, 4, Y}, {34, 3, G}, {30, 8, Y}, {29, 8, G}, {37, 8, Y}, {38, 8, G}}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.Name; });

TEST(JumperDegenerateSize, PaintsWithoutFailing) {
    // Covers empty and tiny sizes in each of the four orientations with the shunt on. The test
    // only checks that painting through the holder into an 8 x 8 image does not throw; the picture
    // itself is not checked.
    for (const QSize size : {QSize(0, 16), QSize(40, 0), QSize(0, 0), QSize(1, 1), QSize(2, 3)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        for (const TOrientationType orientation : {otUp, otDown, otLeft, otRight}) {
            TWinControl holder(nullptr);
            // The jumper is declared after its holder, so it is destroyed first while its parent
            // still exists.
            TThreeJumper jumper(nullptr);
            jumper.SetParent(&holder);
            jumper.SetBounds(0, 0, size.width(), size.height());
            jumper.SetOrientation(orientation);
            jumper.SetJumperState(jsLeft);
            QImage target(8, 8, QImage::Format_RGB32);
            QPainter painter(&target);
            EXPECT_NO_THROW(BackendProbe::Paint(&holder, painter, Rect(0, 0, 8, 8)));
        }
    }
}

TEST_F(JumperTest, ColoursComeFromTheProperties) {
    Jumper->SetBounds(10, 20, 40, 16);
    Jumper->SetJumperState(jsLeft);
    Jumper->SetBaseColor(clSilver);
    Jumper->SetPinColor(clLime);
    Jumper->SetJumperColor(clNavy);
    // The pin at x 9 shows the pin colour even though the left shunt covers it, as it does in
    // `kLeft40x16`. The shunt's outline at x 25 stays black whichever colours are set.
    ExpectPixels(Paint(), {{9, 8, clLime}, {24, 8, clNavy}, {30, 3, clSilver}, {25, 8, K}});
}

namespace {

// `RadioPanel` is an exact `TRadioPanel`, `DerivedRadioPanel` is a class derived from it, and
// `PlainForm` leaves the jumper on the fixture's form.
enum class ParentKind { RadioPanel, DerivedRadioPanel, PlainForm };

struct BackgroundCase {
    const char* Name;
    ParentKind Parent;
    TColor Expected;
};

class JumperOnPanel : public JumperTest {
protected:
    // Puts the jumper on a white parent of the given kind; returns the parent's surface.
    QWidget* PlaceOn(ParentKind Kind) {
        // For the plain form the jumper stays where the fixture placed it, and `Panel` stays null.
        if (Kind == ParentKind::PlainForm) {
            return BackendProbe::Widget(Form.get());
        }
        // Both panel kinds are owned by the form and stored as `TRadioPanel*`. Reparenting the
        // jumper makes its bounds relative to the panel, so the grab must come from the panel's
        // surface.
        TRadioPanel* panel = Kind == ParentKind::RadioPanel ? new TRadioPanel(Form.get())
                                                            : new TRadiopanel(Form.get());
        panel->SetParent(Form.get());
        panel->SetColor(clWhite);
        panel->Show();
        Jumper->SetParent(panel);
        Panel = panel;
        return BackendProbe::Widget(panel);
    }
    TRadioPanel* Panel = nullptr; // owned by Form
};

class JumperBackground : public JumperOnPanel,
                         public ::testing::WithParamInterface<BackgroundCase> {};

} // namespace

// Only an exact `TRadioPanel` parent lends its white. A derived panel and the white form both give
// `clBtnFace`. The four probes lie in the jumper's background, outside its outline.
TEST_P(JumperBackground, TakesTheColourOfARadioPanelOnly) {
    const BackgroundCase& c = GetParam();
    QWidget* surface = PlaceOn(c.Parent);
    Jumper->SetBounds(10, 20, 40, 16);
    const QImage image = surface->grab(ToQRect(Jumper->BoundsRect())).toImage();
    ExpectPixels(
        image, {{0, 0, c.Expected}, {0, 8, c.Expected}, {1, 1, c.Expected}, {39, 15, c.Expected}});
}

INSTANTIATE_TEST_SUITE_P(
    Table, JumperBackground,
    ::testing::Values(BackgroundCase{"RadioPanel", ParentKind::RadioPanel, clWhite},
                      BackgroundCase{"ClassDerivedFromRadioPanel", ParentKind::DerivedRadioPanel,
                                     clBtnFace},
                      BackgroundCase{"WhiteForm", ParentKind::PlainForm, clBtnFace}),
    [](const ::testing::TestParamInfo<BackgroundCase>& info) { return info.param.Name; });

TEST_F(JumperOnPanel, FollowsTheRadioPanelsColourAtTheNextPaint) {
    QWidget* surface = PlaceOn(ParentKind::RadioPanel);
    Jumper->SetBounds(10, 20, 40, 16);
    // The colour is changed after the jumper has been placed, and the grab shows the new colour.
    // This means the background is read when painting, not stored when reparenting.
    Panel->SetColor(clAqua);
    ExpectPixels(surface->grab(ToQRect(Jumper->BoundsRect())).toImage(),
                 {{0, 0, clAqua}, {1, 1, clAqua}});
}

// ---- Clicks -------------------------------------------------------------------------------

namespace {

// The length of `StatesSeen` sets how many clicks are sent, and each entry is the state `OnClick`
// should see.
struct ClickCase {
    const char* Name;
    bool AllowOpen;
    std::vector<TJumperState> StatesSeen;
};

class JumperClicks : public JumperTest, public ::testing::WithParamInterface<ClickCase> {};

} // namespace

TEST_P(JumperClicks, EachClickAdvancesOnceAndOnClickSeesTheNewState) {
    const ClickCase& c = GetParam();
    Jumper->SetAllowOpen(c.AllowOpen);
    std::vector<TJumperState> seen;
    // The handler records the state from inside the event, which proves the state changes before
    // `OnClick` fires.
    Jumper->OnClick = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Jumper);
        seen.push_back(Jumper->JumperState());
    };
    for (std::size_t i = 0; i < c.StatesSeen.size(); ++i) {
        ClickJumper();
    }
    EXPECT_EQ(seen, c.StatesSeen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JumperClicks,
    ::testing::Values(ClickCase{"OpenAllowed", true, {jsLeft, jsRight, jsOpen, jsLeft}},
                      // Turning AllowOpen off has already moved the shunt to jsLeft.
                      ClickCase{"OpenNotAllowed", false, {jsRight, jsLeft, jsRight, jsLeft}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.Name; });

TEST_F(JumperTest, SecondPressOfADoubleClickDoesNotAdvance) {
    int clicks = 0;
    int doubleClicks = 0;
    Jumper->OnClick = [&](TObject*) { ++clicks; };
    Jumper->OnDblClick = [&](TObject*) { ++doubleClicks; };
    DoubleClickJumper();
    // Only the first press advances the state (open to left). The double-click press raises
    // `OnDblClick` but causes no second advance.
    EXPECT_EQ(Jumper->JumperState(), jsLeft);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(JumperTest, DisabledJumperLooksTheSameAndDoesNotReact) {
    Jumper->SetJumperState(jsRight);
    const QImage enabled = Paint();
    bool clicked = false;
    Jumper->OnClick = [&](TObject*) { clicked = true; };
    Jumper->SetEnabled(false);
    ClickJumper();
    DoubleClickJumper();
    EXPECT_EQ(Jumper->JumperState(), jsRight);
    EXPECT_FALSE(clicked);
    // `QImage` equality compares pixels, so a disabled jumper must paint exactly as an enabled
    // one.
    EXPECT_EQ(Paint(), enabled);
}

TEST_F(JumperTest, PressInsideReleaseOutsideIsNoClick) {
    const TPoint inside = CentreOf(Jumper->BoundsRect());
    BackendProbe::Mouse(Form.get(), WM_LBUTTONDOWN, LeftButton(), inside);
    // The default jumper is 43 wide at x 10, so its centre is about x 31 and the release at about
    // x 131 lands well past its right edge at 53.
    BackendProbe::Mouse(Form.get(), WM_LBUTTONUP, 0, inside + TPoint(100, 0));
    EXPECT_EQ(Jumper->JumperState(), jsOpen);
}

// ---- Setters ------------------------------------------------------------------------------

namespace {

// `Set` makes the changes, `Repaints` is the expected number of `Invalidate` calls, and `Holds`
// checks the resulting properties.
struct SetterCase {
    const char* Name;
    std::function<void(TThreeJumper&)> Set;
    int Repaints;
    std::function<bool(const TThreeJumper&)> Holds;
};

class JumperSetters : public JumperTest, public ::testing::WithParamInterface<SetterCase> {};

} // namespace

TEST_P(JumperSetters, RepaintOnlyOnAnAcceptedChange) {
    const SetterCase& c = GetParam();
    Jumper->Invalidations = 0;
    c.Set(*Jumper);
    // The count proves that a setter repaints only when a value actually changes and is accepted.
    EXPECT_EQ(Jumper->Invalidations, c.Repaints);
    EXPECT_TRUE(c.Holds(*Jumper));
}

INSTANTIATE_TEST_SUITE_P(
    Table, JumperSetters,
    ::testing::Values(
        SetterCase{"SameState", [](TThreeJumper& j) { j.SetJumperState(jsOpen); }, 0,
                   [](const TThreeJumper& j) { return j.JumperState() == jsOpen; }},
        SetterCase{"NewState", [](TThreeJumper& j) { j.SetJumperState(jsRight); }, 1,
                   [](const TThreeJumper& j) { return j.JumperState() == jsRight; }},
        SetterCase{"OpenRefusedWhileNotAllowed",
                   [](TThreeJumper& j) {
                       // Turning `AllowOpen` off moves the shunt from open to left, which is one
                       // repaint.
                       j.SetAllowOpen(false);
                       // The open state is then refused without a repaint, so the row expects 1
                       // repaint in total.
                       j.SetJumperState(jsOpen);
                   },
                   1, [](const TThreeJumper& j) { return j.JumperState() == jsLeft; }},
        SetterCase{
            "NotAllowingOpenMovesTheShuntLeft", [](TThreeJumper& j) { j.SetAllowOpen(false); }, 1,
            [](const TThreeJumper& j) { return j.JumperState() == jsLeft && !j.AllowOpen(); }},
        SetterCase{"NotAllowingOpenKeepsAClosedShunt",
                   [](TThreeJumper& j) {
                       // Moving to the right costs one repaint.
                       j.SetJumperState(jsRight);
                       // Turning `AllowOpen` off keeps the right shunt but still repaints, so the
                       // row expects 2 repaints.
                       j.SetAllowOpen(false);
                   },
                   2, [](const TThreeJumper& j) { return j.JumperState() == jsRight; }},
        SetterCase{"SameAllowOpen", [](TThreeJumper& j) { j.SetAllowOpen(true); }, 0,
                   [](const TThreeJumper& j) { return j.AllowOpen(); }},
        SetterCase{"SameBaseColor", [](TThreeJumper& j) { j.SetBaseColor(clGray); }, 0,
                   [](const TThreeJumper& j) { return j.BaseColor() == clGray; }},
        SetterCase{"NewBaseColor", [](TThreeJumper& j) { j.SetBaseColor(clSilver); }, 1,
                   [](const TThreeJumper& j) { return j.BaseColor() == clSilver; }},
        SetterCase{"SamePinColor", [](TThreeJumper& j) { j.SetPinColor(clYellow); }, 0,
                   [](const TThreeJumper& j) { return j.PinColor() == clYellow; }},
        SetterCase{"NewPinColor", [](TThreeJumper& j) { j.SetPinColor(clLime); }, 1,
                   [](const TThreeJumper& j) { return j.PinColor() == clLime; }},
        SetterCase{"SameJumperColor", [](TThreeJumper& j) { j.SetJumperColor(clMaroon); }, 0,
                   [](const TThreeJumper& j) { return j.JumperColor() == clMaroon; }},
        SetterCase{"NewJumperColor", [](TThreeJumper& j) { j.SetJumperColor(clNavy); }, 1,
                   [](const TThreeJumper& j) { return j.JumperColor() == clNavy; }},
        SetterCase{"SameOrientation", [](TThreeJumper& j) { j.SetOrientation(otUp); }, 0,
                   [](const TThreeJumper& j) { return j.Orientation() == otUp; }},
        SetterCase{"NewOrientation", [](TThreeJumper& j) { j.SetOrientation(otRight); }, 1,
                   [](const TThreeJumper& j) { return j.Orientation() == otRight; }},
        SetterCase{"SameBorderStyle", [](TThreeJumper& j) { j.SetBorderStyle(bsSingle); }, 0,
                   [](const TThreeJumper& j) { return j.BorderStyle() == bsSingle; }},
        SetterCase{"NoBorder", [](TThreeJumper& j) { j.SetBorderStyle(bsNone); }, 1,
                   [](const TThreeJumper& j) { return j.BorderStyle() == bsNone; }},
        SetterCase{"WindowBorderStyleRefused", [](TThreeJumper& j) { j.SetBorderStyle(bsDialog); },
                   0, [](const TThreeJumper& j) { return j.BorderStyle() == bsSingle; }}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return info.param.Name; });

// ---- Size swap ----------------------------------------------------------------------------

namespace {

// `PaintedFirst` paints once before any turn so that the jumper counts as shown.
struct SwapCase {
    const char* Name;
    bool PaintedFirst;
    // Orientation changes, a paint after each group.
    std::vector<std::vector<TOrientationType>> Steps;
    QSize Expected;
};

class JumperSizeSwap : public JumperTest, public ::testing::WithParamInterface<SwapCase> {};

} // namespace

// The size is exchanged only at a paint after the first one, and only if the orientation has moved
// between the up/down pair and the left/right pair. For example, with `AbsorbedThenAcross` the
// first paint after `otLeft` takes 40 x 16 as it is, and the later `otUp` crosses pairs to give 16
// x 40. With `AcrossAndBackBeforeOnePaint`, left then up before one paint ends in the same pair,
// so the size stays 40 x 16.
TEST_P(JumperSizeSwap, ExchangesWidthAndHeightAcrossPairsOnceShown) {
    const SwapCase& c = GetParam();
    Jumper->SetBounds(10, 20, 40, 16);
    if (c.PaintedFirst) {
        Paint();
    }
    for (const auto& changes : c.Steps) {
        for (const TOrientationType o : changes) {
            Jumper->SetOrientation(o);
        }
        Paint();
    }
    EXPECT_EQ(Jumper->BoundsRect(), Bounds(10, 20, c.Expected.width(), c.Expected.height()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, JumperSizeSwap,
    ::testing::Values(SwapCase{"BeforeFirstPaintAbsorbed", false, {{otLeft}}, QSize(40, 16)},
                      SwapCase{"AbsorbedThenAcross", false, {{otLeft}, {otUp}}, QSize(16, 40)},
                      SwapCase{"AcrossPairs", true, {{otLeft}}, QSize(16, 40)},
                      SwapCase{"AcrossAndBack", true, {{otRight}, {otDown}}, QSize(40, 16)},
                      SwapCase{"WithinHorizontalPair", true, {{otDown}}, QSize(40, 16)},
                      SwapCase{"WithinVerticalPair", true, {{otLeft}, {otRight}}, QSize(16, 40)},
                      SwapCase{"WithinThenAcross", true, {{otDown, otRight}}, QSize(16, 40)},
                      // Two crossings before one paint leave the size as it was.
                      SwapCase{
                          "AcrossAndBackBeforeOnePaint", true, {{otLeft, otUp}}, QSize(40, 16)},
                      SwapCase{"NoPaintNoSwap", true, {}, QSize(40, 16)}),
    [](const ::testing::TestParamInfo<SwapCase>& info) { return info.param.Name; });

TEST_F(JumperTest, ShownThenTurnedShowsTheTurnedPictureAtTheExchangedSize) {
    struct Turn {
        TOrientationType Orientation;
        QSize Size;
        const std::vector<Probe>* Probes;
    };
    for (const Turn& turn : {Turn{otLeft, QSize(16, 40), &kLeft40x16TurnedLeft},
                             Turn{otRight, QSize(16, 40), &kLeft40x16TurnedRight},
                             Turn{otDown, QSize(40, 16), &kLeft40x16TurnedDown}}) {
        SCOPED_TRACE(turn.Orientation);
        // Each turn starts from a new upright jumper with the shunt on the left, so earlier turns
        // leave no exchanged size behind.
        delete Jumper;
        Jumper = new CountingJumper(Form.get());
        Jumper->SetParent(Form.get());
        Jumper->SetBounds(10, 20, 40, 16);
        Jumper->SetJumperState(jsLeft);
        ExpectPixels(Paint(), kLeft40x16);
        Jumper->SetOrientation(turn.Orientation);
        // `Paint` computes its rectangle before grabbing, so this grab still uses the old
        // rectangle while its paint exchanges the size. The next grab sees the turned size.
        Paint();
        const QImage image = Paint();
        ASSERT_EQ(image.size(), turn.Size);
        ExpectPixels(image, *turn.Probes);
    }
}

// ---- Stored layout ------------------------------------------------------------------------

namespace {

// `Jumper1` sets every published property away from its default and names a click handler.
// `Jumper2` is stored already turned, with its size already fitting that orientation.
const char* const kJumperLayout = R"(object JumperForm: TJumperTestForm
  Width = 300
  Height = 240
  object Panel1: TRadioPanel
    Left = 8
    Top = 8
    Width = 176
    Height = 176
    Color = clWhite
    object Jumper1: TThreeJumper
      Left = 88
      Top = 8
      Width = 40
      Height = 16
      JumperState = jsRight
      BaseColor = clSilver
      PinColor = clWhite
      JumperColor = clNavy
      Orientation = otDown
      BorderStyle = bsNone
      AllowOpen = False
      Anchors = [akTop, akRight]
      ShowHint = True
      OnClick = JumperClick
    end
    object Jumper2: TThreeJumper
      Left = 8
      Top = 40
      Width = 18
      Height = 43
      Orientation = otLeft
      Enabled = False
    end
  end
end
)";

} // namespace

TEST(JumperLayout, ReadsEveryPublishedProperty) {
    TJumperTestForm form;
    // Loading creates the jumpers with the form as owner and the panel as parent, and binds
    // `JumperClick` by name.
    form.LoadLayout(QString::fromUtf8(kJumperLayout));
    TThreeJumper* j1 = form.Jumper1;
    ASSERT_NE(j1, nullptr);
    EXPECT_EQ(j1->Parent(), form.Panel1);
    EXPECT_EQ(j1->Owner(), &form);
    EXPECT_EQ(j1->BoundsRect(), Bounds(88, 8, 40, 16));
    EXPECT_EQ(j1->JumperState(), jsRight);
    EXPECT_EQ(j1->BaseColor(), clSilver);
    EXPECT_EQ(j1->PinColor(), clWhite);
    EXPECT_EQ(j1->JumperColor(), clNavy);
    EXPECT_EQ(j1->Orientation(), otDown);
    EXPECT_EQ(j1->BorderStyle(), bsNone);
    EXPECT_FALSE(j1->AllowOpen());
    EXPECT_EQ(j1->Anchors(), TAnchors(akTop) | akRight);
    EXPECT_TRUE(j1->ShowHint());

    // The click runs the handler named in the layout, which records its sender. Because
    // `AllowOpen` is False, the state goes from right straight to left without passing through
    // open.
    j1->Click();
    EXPECT_THAT(form.Calls, ElementsAre("JumperClick:Jumper1"));
    EXPECT_EQ(j1->JumperState(), jsLeft);

    auto* j2 = qobject_cast<TThreeJumper*>(form.FindComponent(QStringLiteral("Jumper2")));
    ASSERT_NE(j2, nullptr);
    EXPECT_EQ(j2->Orientation(), otLeft);
    EXPECT_FALSE(j2->Enabled());
    // A turned jumper stored with its fitting size keeps that size at its first paint.
    BackendProbe::Widget(form.Panel1)->grab();
    EXPECT_EQ(j2->BoundsRect(), Bounds(8, 40, 18, 43));
}

// ---- Assistive technology -----------------------------------------------------------------

namespace {

struct SpokenCase {
    const char* Name;
    TOrientationType Orientation;
    TJumperState State;
    // Where the shunt is seen: the left pin of the upright picture comes to the right after
    // half a turn, to the bottom after a quarter turn anticlockwise (otLeft) and to the top
    // after one clockwise (otRight).
    const char* Spoken;
};

// Accessibility is turned on for each test. The destructor clears the event tap before turning
// accessibility off, so later tests receive no events.
class JumperSpoken : public JumperTest, public ::testing::WithParamInterface<SpokenCase> {
protected:
    JumperSpoken() { QAccessible::setActive(true); }
    ~JumperSpoken() override {
        BackendProbe::TapAccessibility(nullptr);
        QAccessible::setActive(false);
    }
};

TEST_P(JumperSpoken, SaysWhereTheShuntIsSeen) {
    const SpokenCase& c = GetParam();
    Jumper->SetOrientation(c.Orientation);
    Jumper->SetJumperState(c.State);
    QAccessibleInterface* iface = BackendProbe::Accessible(Jumper);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    // Alone on its form, it needs no number.
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), std::string("Jumper: ") + c.Spoken);
}

// Under a translation each part is its own whole phrase, translated, and the two are joined by
// the translated pattern.
TEST_P(JumperSpoken, SaysWhereTheShuntIsSeenInTheTranslatedPhrases) {
    const SpokenCase& c = GetParam();
    // The marking wraps every string translated in the `TThreeJumper` context in « and ». For
    // example, the open state reads "««Jumper»: «no shunt»»".
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"), {"TThreeJumper"});
    Jumper->SetOrientation(c.Orientation);
    Jumper->SetJumperState(c.State);
    QAccessibleInterface* iface = BackendProbe::Accessible(Jumper);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8("««Jumper»: «") +
                                                  QString::fromUtf8(c.Spoken) +
                                                  QString::fromUtf8("»»"));
}

// Open reads "no shunt" in every orientation. A half turn swaps left and right, so `jsLeft` with
// `otDown` reads as the middle and right pins.
INSTANTIATE_TEST_SUITE_P(
    Table, JumperSpoken,
    ::testing::Values(SpokenCase{"UpLeft", otUp, jsLeft, "shunt on the left and middle pins"},
                      SpokenCase{"UpRight", otUp, jsRight, "shunt on the middle and right pins"},
                      SpokenCase{"UpOpen", otUp, jsOpen, "no shunt"},
                      SpokenCase{"DownLeft", otDown, jsLeft, "shunt on the middle and right pins"},
                      SpokenCase{"DownRight", otDown, jsRight, "shunt on the left and middle pins"},
                      SpokenCase{"LeftLeft", otLeft, jsLeft, "shunt on the middle and bottom pins"},
                      SpokenCase{"LeftRight", otLeft, jsRight, "shunt on the top and middle pins"},
                      SpokenCase{"RightLeft", otRight, jsLeft, "shunt on the top and middle pins"},
                      SpokenCase{"RightRight", otRight, jsRight,
                                 "shunt on the middle and bottom pins"},
                      SpokenCase{"RightOpen", otRight, jsOpen, "no shunt"}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return info.param.Name; });

TEST_F(JumperSpoken, JumpersOfOneParentAreNumberedInTheirOrder) {
    auto* second = new TThreeJumper(Form.get());
    second->SetParent(Form.get());
    second->SetBounds(10, 60, 40, 16);
    auto* label = new TLabel(Form.get());
    label->SetParent(Form.get());
    auto* third = new TThreeJumper(Form.get());
    third->SetParent(Form.get());
    third->SetJumperState(jsRight);
    // Only `TThreeJumper` children of the same parent are counted, in the order they were added,
    // so the label does not count. The fixture's jumper, added first, is 1 of 3.
    EXPECT_EQ(BackendProbe::Accessible(Jumper)->text(QAccessible::Name), "Jumper 1 of 3: no shunt");
    EXPECT_EQ(BackendProbe::Accessible(second)->text(QAccessible::Name), "Jumper 2 of 3: no shunt");
    EXPECT_EQ(BackendProbe::Accessible(third)->text(QAccessible::Name),
              "Jumper 3 of 3: shunt on the middle and right pins");
}

TEST_F(JumperSpoken, TheNumberedNameIsTranslatedWithItsPlaceAndCount) {
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"), {"TThreeJumper"});
    auto* second = new TThreeJumper(Form.get());
    second->SetParent(Form.get());
    second->SetJumperState(jsRight);
    // The number and count are inside a single translated phrase, not joined from separate pieces.
    EXPECT_EQ(BackendProbe::Accessible(second)->text(QAccessible::Name),
              QString::fromUtf8("««Jumper 2 of 2»: «shunt on the middle and right pins»»"));
}

TEST_F(JumperSpoken, PressMovesTheShuntAndTellsTheNewName) {
    QStringList told;
    int clicks = 0;
    Jumper->OnClick = [&](TObject*) { ++clicks; };
    QAccessibleInterface* iface = BackendProbe::Accessible(Jumper);
    ASSERT_NE(iface, nullptr);
    // The tap reads the name when each `NameChanged` event arrives, so `told` holds the name as it
    // stood after each press.
    BackendProbe::TapAccessibility([&](QAccessibleEvent& E) {
        if (E.type() == QAccessible::NameChanged && E.accessibleInterface() == iface) {
            told.append(iface->text(QAccessible::Name));
        }
    });
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action works like a click: it advances the state from open to left and fires
    // `OnClick`.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Jumper->JumperState(), jsLeft);
    EXPECT_EQ(clicks, 1);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Jumper->JumperState(), jsRight);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(told, QStringList({"Jumper: shunt on the left and middle pins",
                                 "Jumper: shunt on the middle and right pins"}));
}

TEST_F(JumperSpoken, PressOnADisabledJumperDoesNothing) {
    int clicks = 0;
    Jumper->OnClick = [&](TObject*) { ++clicks; };
    Jumper->SetEnabled(false);
    // A disabled jumper ignores the press action: the state stays open and `OnClick` does not
    // fire.
    BackendProbe::Accessible(Jumper)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Jumper->JumperState(), jsOpen);
    EXPECT_EQ(clicks, 0);
}

} // namespace
