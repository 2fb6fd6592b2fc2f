/*
 * Checks the status bar's defaults, its docking to the bottom of a form, loading from a text
 * layout, copying of panel collections, and its painting. Painting is checked by grabbing the
 * backend widget's pixels, comparing bevel colours at chosen points, and finding where dark text
 * pixels fall. The StatusBarPaint fixture builds a 300 by 19 bar on a borderless form, and
 * StatusBarAlign reuses it with a table of alignments. StatusBarGrip builds its own form for each
 * case to check when the size grip shows and that it sits in the bar's lower right corner.
 */
#include "controls/TStatusBar.h"
#include "BackendProbe.h"
#include "TestForm.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "graphics/Colors.h"

#include <QImage>
#include <QSizeGrip>
#include <gtest/gtest.h>
#include <memory>

namespace {

QSizeGrip* GripOf(TStatusBar* Bar) {
    // findChild searches every descendant of the backend widget and returns null when no QSizeGrip
    // exists, which the grip test asserts against before using it.
    return BackendProbe::Widget(Bar)->findChild<QSizeGrip*>();
}

// Text is drawn black; the bar's face, bevels and highlights are all much lighter.
bool IsInk(const QImage& Image, int X, int Y) {
    // qGray folds red, green and blue into one 0 to 255 value, so a pixel of 95 counts as ink and
    // one of 96 does not.
    return qGray(Image.pixel(X, Y)) < 96;
}

// The leftmost and rightmost columns with ink inside a rectangle, or {-1, -1}.
std::pair<int, int> InkColumns(const QImage& Image, const TRect& Area) {
    int first = -1;
    int last = -1;
    // Columns are scanned left to right over a half-open area, so Right and Bottom are excluded;
    // for example, ink only in columns 3 and 7 gives {3, 7}.
    for (int x = Area.Left; x < Area.Right; ++x) {
        for (int y = Area.Top; y < Area.Bottom; ++y) {
            if (IsInk(Image, x, y)) {
                // first is set once, at the first inked column, while last is overwritten by every
                // later inked column and so ends as the rightmost.
                first = first < 0 ? x : first;
                last = x;
                // Only whether a column has ink matters, so the rest of the column is skipped.
                break;
            }
        }
    }
    return {first, last};
}

bool HasInk(const QImage& Image, const TRect& Area) {
    // Any inked column sets first to a column index of zero or more, so this is true exactly when
    // the area holds at least one ink pixel.
    return InkColumns(Image, Area).first >= 0;
}

QColor Face() {
    // System colour constants are turned into QColors so they compare directly with grabbed
    // pixels.
    return ColorToQColor(clBtnFace);
}
QColor Shadow() {
    return ColorToQColor(clBtnShadow);
}
QColor Highlight() {
    return ColorToQColor(clBtnHighlight);
}

// A bar 300 x 19 on a borderless form, which shows no size grip.
class StatusBarPaint : public ::testing::Test {
protected:
    StatusBarPaint() : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 300, 100);
        Bar = new TStatusBar(Form.get());
        // Without alNone the bar would keep its default bottom docking and be moved and stretched
        // instead of keeping the bounds set below.
        Bar->SetAlign(alNone);
        Bar->SetParent(Form.get());
        Bar->SetBounds(0, 0, 300, 19);
    }
    // Converting to RGB32 gives one known pixel layout whatever format the grab arrives in, so
    // pixel() can be compared with a QColor.
    QImage Grab() const { return BackendProbe::Grab(Bar).convertToFormat(QImage::Format_RGB32); }
    QColor At(const QImage& Image, int X, int Y) const { return QColor(Image.pixel(X, Y)); }
    // Three panels: 60 and 80 pixels wide, the last one reaching the right edge.
    void AddThreePanels() {
        TStatusPanel* first = Bar->Panels()->Add();
        first->SetWidth(60);
        first->SetText(QStringLiteral("WWW"));
        TStatusPanel* second = Bar->Panels()->Add();
        second->SetWidth(80);
        second->SetBevel(pbRaised);
        // The third panel's own width is left at its default, and as the last panel it runs from
        // 140 (60 + 80) to 299.
        Bar->Panels()->Add()->SetBevel(pbNone);
    }

    std::unique_ptr<TForm> Form;
    TStatusBar* Bar; // owned by Form
};

} // namespace

TEST(TStatusBar, DefaultsAreTheClassicOnes) {
    // With no owner or parent, these are the control's own defaults.
    TStatusBar bar(nullptr);
    EXPECT_EQ(bar.Height(), 19);
    EXPECT_EQ(bar.Align(), alBottom);
    EXPECT_TRUE(bar.SizeGrip());
    EXPECT_FALSE(bar.SimplePanel());
    EXPECT_TRUE(bar.SimpleText().isEmpty());
    EXPECT_EQ(bar.Panels()->Count(), 0);
    EXPECT_EQ(bar.Color(), clBtnFace);
    EXPECT_FALSE(bar.TabStop());
    // A status bar has no caption for its name to show in.
    bar.SetName(QStringLiteral("PopupStatus"));
    EXPECT_TRUE(bar.Caption().isEmpty());

    // A panel added to an empty collection gets index 0 and points back at the bar's collection.
    TStatusPanel* panel = bar.Panels()->Add();
    EXPECT_EQ(panel->Width(), 50);
    EXPECT_EQ(panel->Bevel(), pbLowered);
    EXPECT_EQ(panel->Alignment(), taLeftJustify);
    EXPECT_TRUE(panel->Text().isEmpty());
    EXPECT_EQ(panel->Index(), 0);
    EXPECT_EQ(panel->Collection(), bar.Panels());
}

TEST(TStatusBar, SitsAtTheBottomOfItsFormAcrossTheWholeWidth) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 300, 200);
    auto* bar = new TStatusBar(&form);
    bar->SetParent(&form);
    // The default alBottom docks the bar: 200 - 19 = 181 for its top, across the form's full 300
    // width.
    EXPECT_EQ(bar->BoundsRect(), Bounds(0, 181, 300, 19));
    // After the resize the docking follows, 250 - 19 = 231, with a width of 320; the next line
    // checks that the backend widget agrees.
    form.SetBounds(0, 0, 320, 250);
    EXPECT_EQ(bar->BoundsRect(), Bounds(0, 231, 320, 19));
    EXPECT_EQ(BackendProbe::Widget(bar)->geometry(), QRect(0, 231, 320, 19));
}

namespace {

// Only some properties are written; the second and third panels leave width, bevel or text out, so
// the test also checks that omitted ones keep their defaults, such as a width of 50 and pbLowered.
const char* const kStatusLayout = R"(object TestForm1: TTestForm
  Width = 400
  Height = 300
  object StatusBar1: TStatusBar
    Left = 0
    Top = 250
    Width = 392
    Height = 23
    Align = alNone
    Anchors = [akLeft, akRight, akBottom]
    Panels = <
      item
        Text = 'Ready'
        Width = 80
        Bevel = pbRaised
        Alignment = taCenter
      end
      item
        Width = 120
      end
      item
        Bevel = pbNone
        Alignment = taRightJustify
      end>
    SimplePanel = True
    SimpleText = 'Working'
    SizeGrip = False
    Color = clWhite
    Font.Height = -12
    ParentFont = False
  end
end
)";

} // namespace

TEST(TStatusBar, LoadsEveryPublishedPropertyFromALayout) {
    TTestForm form;
    form.LoadLayout(QString::fromUtf8(kStatusLayout));
    auto* bar = qobject_cast<TStatusBar*>(form.FindComponent(QStringLiteral("StatusBar1")));
    ASSERT_NE(bar, nullptr);
    // With Align set to alNone, the bounds stay as the layout gives them.
    EXPECT_EQ(bar->BoundsRect(), Bounds(0, 250, 392, 23));
    EXPECT_EQ(bar->Align(), alNone);
    EXPECT_EQ(bar->Anchors(), TAnchors(akLeft) | akRight | akBottom);
    EXPECT_TRUE(bar->SimplePanel());
    EXPECT_EQ(bar->SimpleText(), "Working");
    EXPECT_FALSE(bar->SizeGrip());
    EXPECT_EQ(bar->Color(), clWhite);
    EXPECT_EQ(bar->Font()->Height(), -12);
    EXPECT_FALSE(bar->ParentFont());

    ASSERT_EQ(bar->Panels()->Count(), 3);
    const TStatusPanel* first = bar->Panels()->Items(0);
    EXPECT_EQ(first->Text(), "Ready");
    EXPECT_EQ(first->Width(), 80);
    EXPECT_EQ(first->Bevel(), pbRaised);
    EXPECT_EQ(first->Alignment(), taCenter);
    const TStatusPanel* second = bar->Panels()->Items(1);
    EXPECT_TRUE(second->Text().isEmpty());
    EXPECT_EQ(second->Width(), 120);
    EXPECT_EQ(second->Bevel(), pbLowered);
    const TStatusPanel* third = bar->Panels()->Items(2);
    EXPECT_EQ(third->Width(), 50);
    EXPECT_EQ(third->Bevel(), pbNone);
    EXPECT_EQ(third->Alignment(), taRightJustify);
    // isVisibleTo judges visibility relative to the bar's own widget, so the check works even
    // though the form is never shown.
    EXPECT_FALSE(GripOf(bar)->isVisibleTo(BackendProbe::Widget(bar)));
}

TEST(TStatusBar, SettingPanelsCopiesThem) {
    TStatusBar bar(nullptr);
    TStatusBar other(nullptr);
    other.Panels()->Add()->SetText(QStringLiteral("copied"));
    // Later changes to the source collection must not reach this bar: it keeps one item with the
    // original text and the default width.
    bar.SetPanels(other.Panels());
    other.Panels()->Items(0)->SetText(QStringLiteral("changed later"));
    other.Panels()->Add();
    ASSERT_EQ(bar.Panels()->Count(), 1);
    EXPECT_EQ(bar.Panels()->Items(0)->Text(), "copied");
    EXPECT_EQ(bar.Panels()->Items(0)->Width(), 50);
}

TEST_F(StatusBarPaint, PanelsAreFramedWhereTheirWidthsPutThem) {
    AddThreePanels();
    const QImage image = Grab();
    // The grab covers exactly the bar, so pixel coordinates are relative to the bar.
    ASSERT_EQ(image.size(), QSize(300, 19));
    // Above the panels: the face.
    EXPECT_EQ(At(image, 10, 0), Face());
    EXPECT_EQ(At(image, 10, 1), Face());
    // First panel, lowered, x 0..57: shadow top and left, highlight bottom and right.
    EXPECT_EQ(At(image, 10, 2), Shadow());
    EXPECT_EQ(At(image, 0, 10), Shadow());
    EXPECT_EQ(At(image, 10, 18), Highlight());
    EXPECT_EQ(At(image, 57, 10), Highlight());
    // The 2-pixel gap before the second panel.
    EXPECT_EQ(At(image, 58, 10), Face());
    EXPECT_EQ(At(image, 59, 10), Face());
    // Second panel, raised, x 60..137.
    EXPECT_EQ(At(image, 70, 2), Highlight());
    EXPECT_EQ(At(image, 60, 10), Highlight());
    EXPECT_EQ(At(image, 70, 18), Shadow());
    EXPECT_EQ(At(image, 137, 10), Shadow());
    // Third panel, no bevel, from x 140 to the right edge.
    EXPECT_EQ(At(image, 150, 2), Face());
    EXPECT_EQ(At(image, 140, 10), Face());
    EXPECT_EQ(At(image, 299, 10), Face());
}

TEST_F(StatusBarPaint, EachPanelShowsItsOwnText) {
    AddThreePanels();
    // Each text rectangle sits just inside its frame; being half-open, the first covers columns 1
    // to 56 and rows 3 to 17.
    const TRect first = Rect(1, 3, 57, 18);
    const TRect second = Rect(61, 3, 137, 18);
    const TRect third = Rect(140, 3, 300, 18);
    QImage image = Grab();
    // Only the first panel has text, so only its rectangle may hold ink.
    EXPECT_TRUE(HasInk(image, first));
    EXPECT_FALSE(HasInk(image, second));
    EXPECT_FALSE(HasInk(image, third));

    // Giving the third panel text must ink only the third rectangle, and leave the second panel
    // bare.
    Bar->Panels()->Items(2)->SetText(QStringLiteral("Ready"));
    image = Grab();
    EXPECT_TRUE(HasInk(image, third));
    EXPECT_FALSE(HasInk(image, second));
    // Text inside the frame stays inside it.
    EXPECT_LT(InkColumns(image, first).second, 57);
}

// Name becomes the suffix of each instantiated test name through the lambda in the instantiation.
struct AlignCase {
    const char* Name;
    TAlignment Alignment;
};

// Inheriting the paint fixture gives each case a fresh 300 by 19 bar with no panels.
class StatusBarAlign : public StatusBarPaint, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(StatusBarAlign, PlacesTheTextInItsPanel) {
    TStatusPanel* only = Bar->Panels()->Add();
    only->SetText(QStringLiteral("MM"));
    only->SetAlignment(GetParam().Alignment);
    // The scan spans the whole bar, so the right margin is measured from column 299, the bar's
    // last.
    const auto [left, right] = InkColumns(Grab(), Rect(0, 3, 300, 18));
    ASSERT_GE(left, 0);
    const int marginLeft = left;
    const int marginRight = 299 - right;
    // Justified text must start or end within 6 pixels of its edge; centred text passes when the
    // margins differ by 3 or less, for example ink from 138 to 160 gives margins 138 and 139.
    switch (GetParam().Alignment) {
    case taLeftJustify:
        EXPECT_LE(marginLeft, 6);
        break;
    case taRightJustify:
        EXPECT_LE(marginRight, 6);
        break;
    case taCenter:
        EXPECT_LE(std::abs(marginLeft - marginRight), 3);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StatusBarAlign,
                         ::testing::Values(AlignCase{"Left", taLeftJustify},
                                           AlignCase{"Right", taRightJustify},
                                           AlignCase{"Centre", taCenter}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) {
                             // Names the cases, for example
                             // Table/StatusBarAlign.PlacesTheTextInItsPanel/Left.
                             return info.param.Name;
                         });

TEST_F(StatusBarPaint, SimplePanelShowsOnlyTheSimpleText) {
    AddThreePanels();
    // The simple text is set while SimplePanel is still false, and it is long enough to reach the
    // second panel's text rectangle, so ink there can only come from simple mode.
    Bar->SetSimpleText(QStringLiteral("A longer simple text that runs on"));
    const TRect second = Rect(61, 3, 137, 18);
    EXPECT_FALSE(HasInk(Grab(), second)); // not simple yet

    // In simple mode a single lowered frame replaces the panels: shadow on the left and at the top
    // even at x 200, inside the unbevelled third panel; highlight at the bottom even at x 70,
    // where the raised second panel would show shadow.
    Bar->SetSimplePanel(true);
    QImage image = Grab();
    EXPECT_TRUE(HasInk(image, second));
    // One lowered frame across the bar, none between the panels.
    EXPECT_EQ(At(image, 0, 10), Shadow());
    EXPECT_EQ(At(image, 299, 10), Highlight());
    EXPECT_EQ(At(image, 200, 2), Shadow());
    EXPECT_EQ(At(image, 70, 18), Highlight());

    // Switching back restores the panels: the second panel's text rectangle is bare again and its
    // raised bottom edge is shadow once more.
    Bar->SetSimplePanel(false);
    image = Grab();
    EXPECT_FALSE(HasInk(image, second));
    EXPECT_EQ(At(image, 70, 18), Shadow());
}

// Border and SizeGrip configure the form and bar, OnPanel chooses the bar's parent, and Shown is
// the expected grip visibility.
struct GripCase {
    const char* Name;
    TFormBorderStyle Border;
    bool SizeGrip;
    bool OnPanel;
    bool Shown;
};

class StatusBarGrip : public ::testing::TestWithParam<GripCase> {};

TEST_P(StatusBarGrip, ShowsOnlyWhereTheWindowCanBeResized) {
    const GripCase& c = GetParam();
    TForm form(nullptr);
    form.SetBorderStyle(c.Border);
    form.SetBounds(0, 0, 300, 200);
    // The intermediate panel lets a case parent the bar to a control other than the form.
    auto* panel = new TCustomPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 300, 100);
    auto* bar = new TStatusBar(&form);
    bar->SetSizeGrip(c.SizeGrip);
    // The cast gives both branches of the conditional one pointer type.
    bar->SetParent(c.OnPanel ? static_cast<TWinControl*>(panel) : &form);
    bar->SetAlign(alNone);
    // The bar is 200 wide and 19 high, so a grip flush with its corner has right() 199 and
    // bottom() 18, since QRect::right() is left + width - 1.
    bar->SetBounds(0, 50, 200, 19);
    QWidget* widget = BackendProbe::Widget(bar);
    QSizeGrip* grip = GripOf(bar);
    ASSERT_NE(grip, nullptr);
    // The table expects the grip only with a resizable border, SizeGrip on, and the bar placed
    // directly on the form; the corner position is checked in every case, hidden or not.
    EXPECT_EQ(grip->isVisibleTo(widget), c.Shown);
    // In the lower right corner of the bar.
    EXPECT_EQ(grip->geometry().right(), 199);
    EXPECT_EQ(grip->geometry().bottom(), 18);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StatusBarGrip,
    ::testing::Values(GripCase{"SizeableForm", bsSizeable, true, false, true},
                      GripCase{"SizeToolWindow", bsSizeToolWin, true, false, true},
                      GripCase{"SizeGripOff", bsSizeable, false, false, false},
                      GripCase{"FixedBorder", bsSingle, true, false, false},
                      GripCase{"OnAPanel", bsSizeable, true, true, false}),
    [](const ::testing::TestParamInfo<GripCase>& info) { return info.param.Name; });
