/*
 * Gtest checks for TBoardImage covering its defaults, where and when it draws its picture, when it
 * counts as opaque, which setters redo the picture handling, where it moves itself when painted,
 * auto-sizing per alignment and how WM_SHOWFIRST drives its First highlight. BoardImageTest gives
 * every test a new 800x600 form with a board as its child. Each parameterised suite derives from
 * it and runs the same body once per table row, naming the test after the row's Name. GivePicture
 * and PaintBoard are the usual ways a test sets the picture and triggers a paint.
 */
#include "TBoardImage.h"
#include "BackendProbe.h"
#include "SetupCtrlsTypes.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "graphics/TBitmap.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Returns a new bitmap of the given size filled entirely with one colour; the caller takes
// ownership, which GivePicture hands on to a TPicture.
std::unique_ptr<TBitmap> SolidBitmap(int width, int height, TColor color) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush.Color = color;
    bitmap->Canvas()->FillRect(Bounds(0, 0, width, height));
    return bitmap;
}

// Form is a unique_ptr with no owner, so it is destroyed at the end of each test and takes Board,
// which it owns as a component, with it.
class BoardImageTest : public ::testing::Test {
protected:
    BoardImageTest() {
        Form = std::make_unique<TForm>(nullptr);
        // 800x600 is the outer size that the centring tests divide, e.g. left = (800 - 600) / 2 =
        // 100 for a 600-wide picture.
        Form->SetBounds(0, 0, 800, 600);
        Board = new TBoardImage(Form.get());
        // Parenting makes the board a child of the form, so painting it centres it against the
        // form's size.
        Board->SetParent(Form.get());
    }

    // The source TPicture lives only for this call, which relies on SetPicture keeping its own
    // copy, as PictureIsCopied expects.
    void GivePicture(int width, int height, TColor color = clRed) {
        TPicture source;
        source.SetGraphic(SolidBitmap(width, height, color));
        Board->SetPicture(&source);
    }

    // Paints the board image as the platform does when it repaints it.
    QImage PaintBoard() { return BackendProbe::Grab(Board); }

    std::unique_ptr<TForm> Form;
    TBoardImage* Board; // owned by Form
};

} // namespace

TEST_F(BoardImageTest, ValuesAfterConstruction) {
    // A separate board with no owner, on the stack, so the defaults come from construction alone
    // and are not shaped by the fixture's board.
    TBoardImage fresh(nullptr);
    EXPECT_EQ(fresh.First(), nullptr);
    EXPECT_EQ(fresh.Menu(), nullptr);
    EXPECT_TRUE(fresh.CenterOnForm());
    EXPECT_TRUE(fresh.Scale());
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_FALSE(fresh.Center());
    EXPECT_FALSE(fresh.Stretch());
    EXPECT_FALSE(fresh.Transparent());
    EXPECT_EQ(fresh.Picture()->Graphic(), nullptr);
    EXPECT_EQ(fresh.Width(), 105);
    EXPECT_EQ(fresh.Height(), 105);
    EXPECT_TRUE(fresh.Opaque());
    EXPECT_EQ(fresh.Color(), clBtnFace);
    EXPECT_DOUBLE_EQ(fresh.AspectRatio(), 1.0);
    EXPECT_FALSE(fresh.LayoutSaved());
    EXPECT_EQ(fresh.LayoutLeft(), 0);
    EXPECT_EQ(fresh.LayoutTop(), 0);
    // With no graphic there is nothing to place, so the picture rectangle is empty.
    EXPECT_EQ(fresh.PictureRect(), Bounds(0, 0, 0, 0));
    EXPECT_EQ(fresh.GetPalette(), 0u);
}

// One row: control size, picture size, the Stretch and Center flags, and the picture rectangle
// expected in the control's own coordinates.
struct PictureRectCase {
    const char* Name;
    int Width, Height, PictureWidth, PictureHeight;
    bool Stretch, Center;
    TRect Expected;
};

class BoardImagePictureRect : public BoardImageTest,
                              public ::testing::WithParamInterface<PictureRectCase> {};

TEST_P(BoardImagePictureRect, PlacesThePicture) {
    const PictureRectCase& c = GetParam();
    // AutoSize is turned off first so the picture does not resize the control. The bounds are set
    // after the picture so the row's control size is the final one; left 7 and top 9 show the
    // result ignores the control's position.
    Board->SetAutoSize(false);
    GivePicture(c.PictureWidth, c.PictureHeight);
    Board->SetBounds(7, 9, c.Width, c.Height);
    Board->SetStretch(c.Stretch);
    Board->SetCenter(c.Center);
    EXPECT_EQ(Board->PictureRect(), c.Expected);
}

// Centred: ((100-60)/2, (80-40)/2) = (20, 20). One pixel wider: (100-101)/2 = -0.5 truncates to 0.
// Three wider: (100-103)/2 = -1.5 and (80-83)/2 = -1.5 both give -1. Stretch fills the 100x80
// control and wins over Center.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardImagePictureRect,
    ::testing::Values(
        PictureRectCase{"TopLeft", 100, 80, 60, 40, false, false, Bounds(0, 0, 60, 40)},
        PictureRectCase{"Centred", 100, 80, 60, 40, false, true, Bounds(20, 20, 60, 40)},
        PictureRectCase{"CentredOnePixelWider", 100, 80, 101, 40, false, true,
                        Bounds(0, 20, 101, 40)},
        PictureRectCase{"CentredThreePixelsWider", 100, 80, 103, 83, false, true,
                        Bounds(-1, -1, 103, 83)},
        PictureRectCase{"Stretched", 100, 80, 60, 40, true, false, Bounds(0, 0, 100, 80)},
        PictureRectCase{"StretchWinsOverCenter", 100, 80, 60, 40, true, true,
                        Bounds(0, 0, 100, 80)}),
    [](const ::testing::TestParamInfo<PictureRectCase>& info) { return info.param.Name; });

// AutoSize is on by default, so the picture sets the size to 600x484 while left 150 and top 98
// stay; the ratio is height over width, 484/600.
TEST_F(BoardImageTest, PictureGivesSizeAndRatioAndKeepsPosition) {
    Board->SetBounds(150, 98, 10, 10);
    GivePicture(600, 484);
    EXPECT_EQ(Board->BoundsRect(), Bounds(150, 98, 600, 484));
    EXPECT_DOUBLE_EQ(Board->AspectRatio(), 484.0 / 600.0);
    EXPECT_TRUE(Board->Opaque());
}

TEST_F(BoardImageTest, PictureIsCopied) {
    TPicture source;
    source.SetGraphic(SolidBitmap(30, 20, clBlue));
    Board->SetPicture(&source);
    // Clearing the source afterwards must leave the board's picture with its 30-pixel width.
    source.SetGraphic(nullptr);
    ASSERT_NE(Board->Picture()->Graphic(), nullptr);
    EXPECT_EQ(Board->Picture()->Width(), 30);
}

TEST_F(BoardImageTest, EmptyPictureKeepsSizeAndRatioAndIsNotOpaque) {
    // No picture has been given yet, so the 50x60 size and the default ratio of 1.0 stay when the
    // graphic is cleared.
    Board->SetBounds(0, 0, 50, 60);
    Board->Picture()->SetGraphic(nullptr);
    EXPECT_EQ(Board->PictureRect(), Bounds(0, 0, 0, 0));
    EXPECT_FALSE(Board->Opaque());
    EXPECT_EQ(Board->BoundsRect(), Bounds(0, 0, 50, 60));
    EXPECT_DOUBLE_EQ(Board->AspectRatio(), 1.0);

    // A 40x20 picture resizes the board and sets the ratio to 20/40 = 0.5; clearing the graphic
    // afterwards keeps both.
    GivePicture(40, 20);
    Board->Picture()->SetGraphic(nullptr);
    EXPECT_DOUBLE_EQ(Board->AspectRatio(), 0.5);
    EXPECT_EQ(Board->BoundsRect(), Bounds(0, 0, 40, 20));
}

struct OpacityCase {
    const char* Name;
    int PictureWidth, PictureHeight;
    bool Stretch, Transparent;
    bool Opaque;
};

class BoardImageOpacity : public BoardImageTest,
                          public ::testing::WithParamInterface<OpacityCase> {};

// Stretch and Transparent are set before the picture so the picture handling sees them; the
// Transparent flag is also expected on the graphic itself.
TEST_P(BoardImageOpacity, OpaqueOnlyWhenAnOpaquePictureCoversIt) {
    const OpacityCase& c = GetParam();
    Board->SetAutoSize(false);
    Board->SetBounds(0, 0, 100, 80);
    Board->SetStretch(c.Stretch);
    Board->SetTransparent(c.Transparent);
    GivePicture(c.PictureWidth, c.PictureHeight);
    EXPECT_EQ(Board->Opaque(), c.Opaque);
    EXPECT_EQ(Board->Picture()->Graphic()->Transparent(), c.Transparent);
}

// Unstretched, the picture must be at least 100x80, so 99 wide or 79 high fails. A stretched 10x10
// covers the control, and any transparent case is never opaque.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardImageOpacity,
    ::testing::Values(OpacityCase{"ExactlyAsLarge", 100, 80, false, false, true},
                      OpacityCase{"OneNarrower", 99, 80, false, false, false},
                      OpacityCase{"OneLower", 100, 79, false, false, false},
                      OpacityCase{"Larger", 120, 90, false, false, true},
                      OpacityCase{"SmallButStretched", 10, 10, true, false, true},
                      OpacityCase{"TransparentAndLarge", 100, 80, false, true, false},
                      OpacityCase{"TransparentAndStretched", 10, 10, true, true, false}),
    [](const ::testing::TestParamInfo<OpacityCase>& info) { return info.param.Name; });

TEST_F(BoardImageTest, EqualValuesChangeNothing) {
    // The opacity is decided only when the picture handling runs; growing the control leaves it
    // stale, which shows whether a setter ran that handling.
    Board->SetAutoSize(false);
    Board->SetBounds(0, 0, 100, 80);
    GivePicture(100, 80);
    // Resets to an opaque 100x80 picture on a 100x80 control, then grows the control to 120x90 so
    // that rerunning the handling would find the picture too small and clear Opaque. Stretch and
    // Center are reset on each call; Scale and Transparent are not.
    const auto staleThenCheck = [&](const std::function<void()>& set) {
        Board->SetBounds(0, 0, 100, 80);
        Board->SetStretch(false);
        Board->SetCenter(false);
        GivePicture(100, 80);
        Board->SetBounds(0, 0, 120, 90);
        set();
        return !Board->Opaque(); // true when the handling ran again
    };
    // Each of these passes the value already in place, so no handling should run.
    EXPECT_FALSE(staleThenCheck([&] { Board->SetStretch(false); }));
    EXPECT_FALSE(staleThenCheck([&] { Board->SetCenter(false); }));
    EXPECT_FALSE(staleThenCheck([&] { Board->SetScale(true); }));
    EXPECT_FALSE(staleThenCheck([&] { Board->SetTransparent(false); }));
    // These change a value and must rerun the handling.
    EXPECT_TRUE(staleThenCheck([&] { Board->SetCenter(true); }));
    EXPECT_TRUE(staleThenCheck([&] { Board->SetScale(false); }));
    // Scale was left false by the call above; this restores it so only the transparency change
    // differs in the last case.
    Board->SetScale(true);
    EXPECT_TRUE(staleThenCheck([&] { Board->SetTransparent(true); }));
}

TEST_F(BoardImageTest, FirstPaintRecordsTheLayoutPositionThenCentresOnTheOuterSize) {
    Board->SetBounds(150, 98, 1, 1);
    GivePicture(600, 484);
    // The first paint records the position set by layout (150, 98) and then centres on 800x600:
    // ((800-600)/2, (600-484)/2) = (100, 58).
    PaintBoard();
    EXPECT_TRUE(Board->LayoutSaved());
    EXPECT_EQ(Board->LayoutLeft(), 150);
    EXPECT_EQ(Board->LayoutTop(), 98);
    EXPECT_EQ(Board->Left(), (800 - 600) / 2);
    EXPECT_EQ(Board->Top(), (600 - 484) / 2);

    // Moved by other code and painted again: re-centred, the layout position stays.
    Board->SetLeft(3);
    // With a 900x700 form, the recentred values are (900-600)/2 = 150, overriding the left of 3,
    // and (700-484)/2 = 108.
    Form->SetBounds(0, 0, 900, 700);
    PaintBoard();
    EXPECT_EQ(Board->Left(), 150);
    EXPECT_EQ(Board->Top(), 108);
    EXPECT_EQ(Board->LayoutLeft(), 150);
    EXPECT_EQ(Board->LayoutTop(), 98);
}

TEST_F(BoardImageTest, CentringOnANarrowerParentTruncatesTowardZero) {
    GivePicture(600, 484);
    // (595-600)/2 and (479-484)/2 are both -2.5 and give -2, not -3.
    Form->SetBounds(0, 0, 595, 479);
    PaintBoard();
    EXPECT_EQ(Board->Left(), -2);
    EXPECT_EQ(Board->Top(), -2);
}

TEST_F(BoardImageTest, WithoutCenterOnFormItStaysWhereTheLayoutPutIt) {
    // With centring off, the first paint still records the layout position but does not move the
    // board, and a later move by other code is kept.
    Board->SetCenterOnForm(false);
    Board->SetBounds(150, 98, 1, 1);
    GivePicture(60, 48);
    PaintBoard();
    EXPECT_EQ(Board->Left(), 150);
    EXPECT_EQ(Board->LayoutLeft(), 150);
    Board->SetLeft(10);
    PaintBoard();
    EXPECT_EQ(Board->Left(), 10);
    EXPECT_EQ(Board->LayoutLeft(), 150);
}

TEST_F(BoardImageTest, PaintsThePicturesOwnPixels) {
    Board->SetCenterOnForm(false);
    // One blue pixel at (10, 5) on a white 60x40 bitmap; checking it and its right neighbour shows
    // the picture is drawn unscaled and unshifted.
    auto bitmap = SolidBitmap(60, 40, clWhite);
    bitmap->Canvas()->Brush.Color = clBlue;
    bitmap->Canvas()->FillRect(Bounds(10, 5, 1, 1));
    TPicture source;
    source.SetGraphic(std::move(bitmap));
    Board->SetPicture(&source);
    const QImage painted = PaintBoard();
    ASSERT_EQ(painted.size(), QSize(60, 40));
    EXPECT_EQ(painted.pixelColor(10, 5), QColor(0, 0, 255));
    EXPECT_EQ(painted.pixelColor(11, 5), QColor(255, 255, 255));
}

// One row: the alignment and the width and height CanAutoSize is expected to leave.
struct AutoSizeCase {
    const char* Name;
    TAlign Align;
    int Width, Height;
};

class BoardImageCanAutoSize : public BoardImageTest,
                              public ::testing::WithParamInterface<AutoSizeCase> {};

TEST_P(BoardImageCanAutoSize, FollowsThePictureAlongFreeSides) {
    GivePicture(30, 20);
    Board->SetAlign(GetParam().Align);
    // The initial 7 and 9 are sentinels: a side fixed by the alignment keeps its incoming value,
    // while a free side takes the picture's 30 or 20.
    int width = 7;
    int height = 9;
    EXPECT_TRUE(Board->CanAutoSize(width, height));
    EXPECT_EQ(width, GetParam().Width);
    EXPECT_EQ(height, GetParam().Height);
}

// Top and bottom alignment fix the width, left and right fix the height, and client fixes both,
// yet CanAutoSize still returns true.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardImageCanAutoSize,
    ::testing::Values(AutoSizeCase{"None", alNone, 30, 20}, AutoSizeCase{"Top", alTop, 7, 20},
                      AutoSizeCase{"Bottom", alBottom, 7, 20}, AutoSizeCase{"Left", alLeft, 30, 9},
                      AutoSizeCase{"Right", alRight, 30, 9},
                      AutoSizeCase{"Client", alClient, 7, 9}),
    [](const ::testing::TestParamInfo<AutoSizeCase>& info) { return info.param.Name; });

namespace {
// Records the operations the board image drives on its First highlight.
class SpyHighlight : public TBoardHighlight {
public:
    using TBoardHighlight::TBoardHighlight;
    // Each entry reads "enter|leave|other WParam LParam", or "click".
    QStringList Calls;
    // Logs the message and then forwards it, so the base highlight still handles it and can relay
    // it further.
    void WndProc(TMessage& Message) override {
        const char* what = Message.Msg == CM_MOUSEENTER   ? "enter"
                           : Message.Msg == CM_MOUSELEAVE ? "leave"
                                                          : "other";
        Calls.append(QStringLiteral("%1 %2 %3")
                         .arg(QLatin1String(what))
                         .arg(Message.WParam)
                         .arg(Message.LParam));
        TBoardHighlight::WndProc(Message);
    }
    void Click() override {
        Calls.append(QStringLiteral("click"));
        TBoardHighlight::Click();
    }
};
} // namespace

TEST_F(BoardImageTest, ShowFirstEntersClicksAndLeavesFirst) {
    EXPECT_EQ(Board->Perform(WM_SHOWFIRST, 0, 0), 0); // no First: nothing happens
    // The spy is owned by Form, which frees it at teardown.
    auto* spy = new SpyHighlight(Form.get());
    spy->SetParent(Board);
    Board->SetFirst(spy);
    EXPECT_EQ(Board->Perform(WM_SHOWFIRST, 0, 0), 0);
    // The highlight's own entry and leave are relayed to its group, itself included.
    EXPECT_EQ(spy->Calls,
              QStringList({"enter 0 0", "enter 1 0", "click", "leave 0 0", "leave 1 0"}));
    spy->Calls.clear();
    // With WParam 1 and LParam 7 the values pass through unchanged, and only one enter and one
    // leave are recorded.
    Board->Perform(WM_SHOWFIRST, 1, 7);
    EXPECT_EQ(spy->Calls, QStringList({"enter 1 7", "click", "leave 1 7"}));
}

TEST_F(BoardImageTest, ForgetsAFirstThatIsDestroyed) {
    auto* spy = new SpyHighlight(Form.get());
    Board->SetFirst(spy);
    // Deleting the First must clear the board's pointer. The Perform that follows then works with
    // no First.
    delete spy;
    EXPECT_EQ(Board->First(), nullptr);
    Board->Perform(WM_SHOWFIRST, 0, 0);
}

// Another component of the same owner going away, a circle included, leaves First as it is.
TEST_F(BoardImageTest, KeepsItsFirstWhenAnotherComponentIsDestroyed) {
    auto* first = new SpyHighlight(Form.get());
    first->SetParent(Board);
    Board->SetFirst(first);
    // A highlight of the same owner is created and destroyed at once, so the board receives a
    // destruction notice for a component other than its First.
    delete new TBoardHighlight(Form.get());
    EXPECT_EQ(Board->First(), first);
}
