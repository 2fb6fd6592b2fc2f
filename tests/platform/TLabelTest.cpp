/*
 * Tests TLabel's sizing, text placement, colours and accelerator handling, checking both
 * properties and the pixels it draws. The LabelTest fixture builds a borderless 240 x 120 form
 * holding a white, bevel-less panel, and AddLabel places labels on that panel while the form owns
 * them. Sizes are compared with the font metrics of the label's own font: widths are allowed a
 * difference of kRounding, while heights must match exactly. Pictures come from grabbing the panel
 * through BackendProbe, and DarkBox finds the text by its dark pixels. The last test reads two
 * labels and their fonts from a text layout.
 */
#include "controls/TLabel.h"
#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "graphics/QtRectConversions.h"

#include <QFontMetrics>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LabelTest : public ::testing::Test {
protected:
    LabelTest() : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 240, 120);
        Panel = new TCustomPanel(Form.get());
        Panel->SetParent(Form.get());
        Panel->SetBevelOuter(bvNone);
        Panel->SetColor(clWhite);
        Panel->SetBounds(0, 0, 240, 120);
    }

    // The form owns the label and the panel parents it, so the returned raw pointer stays valid
    // for as long as Form lives.
    TLabel* AddLabel(const QString& caption) {
        auto* label = new TLabel(Form.get());
        label->SetParent(Panel);
        label->SetCaption(caption);
        return label;
    }

    // The metrics come from the label's font as it is when called, so a test that changes the font
    // must call this afterwards.
    static QFontMetrics Metrics(const TLabel* label) {
        return QFontMetrics(label->Font()->ToQFont());
    }

    std::unique_ptr<TForm> Form;
    TCustomPanel* Panel; // owned by Form
};

// Text is drawn at fractional positions; the label covers the last pixel it touches. Qt's text
// layout, which draws the label, and its font metrics may round the same text a pixel apart.
constexpr int kRounding = 1;
int WidthOf(const TLabel* label, const QString& shown) {
    return static_cast<int>(
        std::ceil(QFontMetricsF(label->Font()->ToQFont()).horizontalAdvance(shown)));
}

bool IsDark(const QColor& c) {
    // The gray value is a weighted average out of 255. White panel pixels (255) and the disabled
    // grey of 160 both count as light, while black text counts as dark.
    return qGray(c.rgb()) < 128;
}

// The smallest rectangle around the dark (text) pixels inside Area; empty when none.
TRect DarkBox(const QImage& image, const TRect& area) {
    TRect box{};
    // The area is half-open, so Right and Bottom are excluded, which matches how the loop bounds
    // use them.
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (IsDark(image.pixelColor(x, y))) {
                box = box.United(Bounds(x, y, 1, 1));
            }
        }
    }
    return box;
}

bool Inside(const TRect& inner, const TRect& outer) {
    // Shared edges count as inside, so text that touches the cell's border still passes.
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

} // namespace

TEST(TLabel, Defaults) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    // These are the sizes before any caption; once the label is named, AutoSize replaces them.
    EXPECT_EQ(label->Width(), 65);
    EXPECT_EQ(label->Height(), 17);
    EXPECT_TRUE(label->AutoSize());
    EXPECT_EQ(label->Alignment(), taLeftJustify);
    EXPECT_EQ(label->Layout(), tlTop);
    EXPECT_FALSE(label->WordWrap());
    EXPECT_FALSE(label->Transparent());
    EXPECT_TRUE(label->ShowAccelChar());
    EXPECT_TRUE(label->ParentColor());
    EXPECT_TRUE(label->ParentFont());
    EXPECT_EQ(label->Caption(), "");
    label->SetParent(&form);
    // ParentColor is true, so once the label is parented it reports the form's colour.
    EXPECT_EQ(label->Color(), clBtnFace); // the form's
    // A named label shows its name, and sizes itself to it.
    label->SetName(QStringLiteral("Label1"));
    EXPECT_EQ(label->Caption(), "Label1");
    EXPECT_NEAR(label->Width(), WidthOf(label, QStringLiteral("Label1")), kRounding);
    // The height must match the font's line height exactly, while the width is allowed the
    // rounding tolerance.
    EXPECT_EQ(label->Height(), QFontMetrics(label->Font()->ToQFont()).height());
}

struct CaptionCase {
    const char* Name;
    const char* Caption;
    // The text the label should measure after accelerator processing, which is what WidthOf is
    // given.
    const char* Shown;
};

class LabelAutoSize : public LabelTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(LabelAutoSize, SizeFollowsTheShownText) {
    TLabel* label = AddLabel(QString::fromUtf8(GetParam().Caption));
    EXPECT_NEAR(label->Width(), WidthOf(label, QString::fromUtf8(GetParam().Shown)), kRounding);
    EXPECT_EQ(label->Height(), Metrics(label).height());
}

// An ampersand marks an accelerator and takes no width, a doubled one shows as one, and an empty
// caption is measured as one space.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelAutoSize,
    ::testing::Values(CaptionCase{"PlainWord", "VEXT", "VEXT"},
                      CaptionCase{"Sentence", "How to use this program", "How to use this program"},
                      CaptionCase{"AcceleratorTakesNoRoom", "&Start", "Start"},
                      CaptionCase{"DoubleAmpersandIsOne", "A&&B", "A&B"},
                      CaptionCase{"EmptyIsOneSpace", "", " "}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.Name; });

TEST_F(LabelTest, AutoSizeFollowsFontAndKeepsARightJustifiedLabelsRightEdge) {
    TLabel* label = AddLabel(QStringLiteral("VBUS"));
    // A negative Height gives the character height in pixels, and changing the font alone must
    // resize an AutoSize label.
    label->Font()->SetHeight(-20);
    EXPECT_NEAR(label->Width(), WidthOf(label, QStringLiteral("VBUS")), kRounding);
    EXPECT_EQ(label->Height(), Metrics(label).height());

    label->SetAlignment(taRightJustify);
    // The right edge is 100 + 80 = 180. When the caption shrinks to "V", AutoSize narrows the
    // label from the left, so Left becomes 180 minus the new width.
    label->SetBounds(100, 10, 80, 30);
    label->SetCaption(QStringLiteral("V"));
    EXPECT_EQ(label->Left() + label->Width(), 100 + 80);
    EXPECT_NEAR(label->Width(), WidthOf(label, QStringLiteral("V")), kRounding);
}

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsTheHeight) {
    TLabel* label = AddLabel(QString());
    const QFontMetrics fm = Metrics(label);
    // Each word fits the width alone, but no two do: three lines.
    const int word = fm.horizontalAdvance(QStringLiteral("wwww"));
    const int width = word + fm.horizontalAdvance(QStringLiteral(" w"));
    label->SetBounds(10, 10, width, 17);
    label->SetWordWrap(true);
    label->SetCaption(QStringLiteral("wwww wwww wwww"));
    EXPECT_EQ(label->Width(), width);
    // Three line heights plus a leading between each pair of lines, which is two leadings.
    EXPECT_EQ(label->Height(), 3 * fm.height() + 2 * fm.leading());

    // Three text lines show as three bands of dark pixels.
    const QImage image = BackendProbe::Grab(Panel);
    // A band begins on each dark row whose previous row was light, so the lines must be separated
    // by at least one row with no dark pixels.
    int bands = 0;
    bool inBand = false;
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y) {
        const bool dark = !DarkBox(image, Bounds(label->Left(), y, width, 1)).IsEmpty();
        bands += dark && !inBand ? 1 : 0;
        inBand = dark;
    }
    EXPECT_EQ(bands, 3);
}

TEST_F(LabelTest, AlignedToTheTopItTakesTheParentsWidthAndTheTextsHeight) {
    TLabel* label = AddLabel(QStringLiteral("How to use this program"));
    // Aligned to the top, the label takes the panel's full width of 240 at (0, 0), while AutoSize
    // still sets its height from the new font.
    label->SetAlign(alTop);
    label->SetAlignment(taCenter);
    label->Font()->SetHeight(-16);
    EXPECT_EQ(label->BoundsRect(), Bounds(0, 0, 240, Metrics(label).height()));
}

namespace {
struct PlacementCase {
    const char* Name;
    TAlignment Alignment;
    TTextLayout Layout;
};
} // namespace

class LabelPlacement : public LabelTest, public ::testing::WithParamInterface<PlacementCase> {};

// "VEXT" in the 48 x 48 box at (40, 8) that the DC power panel gives it.
TEST_P(LabelPlacement, TextSitsWhereAlignmentAndLayoutPutIt) {
    const PlacementCase& c = GetParam();
    TLabel* label = AddLabel(QStringLiteral("VEXT"));
    // AutoSize is off so the 48 x 48 box stays fixed while Alignment and Layout move the text
    // inside it.
    label->SetAutoSize(false);
    label->SetBounds(40, 8, 48, 48);
    label->SetAlignment(c.Alignment);
    label->SetLayout(c.Layout);
    const QFontMetrics fm = Metrics(label);
    const int w = fm.horizontalAdvance(QStringLiteral("VEXT"));
    const int h = fm.height();
    // 88 is the box's right edge (40 + 48). For a text 30 wide, right-justified gives 58 and
    // centred gives 40 + 9 = 49.
    const int left = c.Alignment == taLeftJustify    ? 40
                     : c.Alignment == taRightJustify ? 88 - w
                                                     : 40 + (48 - w) / 2;
    // 56 is the box's bottom edge (8 + 48), and centring halves the free height just as the width
    // is halved above.
    const int top = c.Layout == tlTop ? 8 : c.Layout == tlBottom ? 56 - h : 8 + (48 - h) / 2;
    // The extra pixel on every side absorbs the rounding between drawn text and metrics.
    const TRect cell = Bounds(left, top, w, h).Inflate(1, 1);

    const TRect text = DarkBox(BackendProbe::Grab(Panel), label->BoundsRect());
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_TRUE(Inside(text, cell))
        << ::testing::PrintToString(text) << " outside " << ::testing::PrintToString(cell);
    // The text must span at least half its expected width, so a single stray dark pixel cannot
    // pass.
    EXPECT_GE(text.Width(), w / 2);
}

INSTANTIATE_TEST_SUITE_P(Table, LabelPlacement,
                         ::testing::Values(PlacementCase{"LeftTop", taLeftJustify, tlTop},
                                           PlacementCase{"RightCenter", taRightJustify, tlCenter},
                                           PlacementCase{"LeftCenter", taLeftJustify, tlCenter},
                                           PlacementCase{"CenterBottom", taCenter, tlBottom},
                                           PlacementCase{"CenterTop", taCenter, tlTop}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return info.param.Name;
                         });

TEST_F(LabelTest, OpaqueFillsWithItsColourTransparentLeavesTheParents) {
    TLabel* label = AddLabel(QStringLiteral("x"));
    label->SetAutoSize(false);
    label->SetBounds(20, 20, 60, 30);
    label->SetColor(clYellow);
    // That is (78, 48), two pixels inside the bottom-right of the 60 x 30 label, where only the
    // fill shows.
    const TPoint corner(20 + 58, 20 + 28); // far from the text
    EXPECT_EQ(BackendProbe::Grab(Panel).pixelColor(corner), QColor(255, 255, 0));
    label->SetTransparent(true);
    EXPECT_EQ(BackendProbe::Grab(Panel).pixelColor(corner), QColor(255, 255, 255));
    // With its parent's colour it fills with that colour.
    label->SetTransparent(false);
    label->SetParentColor(true);
    // Changing the panel's colour after ParentColor is set must still reach the label's fill.
    Panel->SetColor(clAqua);
    EXPECT_EQ(BackendProbe::Grab(Panel).pixelColor(corner), QColor(0, 255, 255));
}

TEST_F(LabelTest, AmpersandsShowAsTheClassicLabelShowsThem) {
    TLabel* doubled = AddLabel(QStringLiteral("A&&B"));
    TLabel* literal = AddLabel(QStringLiteral("A&B"));
    // Without accelerator processing "A&B" shows as typed, so both labels should show A&B and draw
    // the same pixels.
    literal->SetShowAccelChar(false);
    // Each label keeps its autosized size and moves to its own row, so the two crops compare like
    // with like.
    doubled->SetBounds(10, 10, doubled->Width(), doubled->Height());
    literal->SetBounds(10, 50, literal->Width(), literal->Height());
    ASSERT_EQ(doubled->Width(), literal->Width());
    const QImage image = BackendProbe::Grab(Panel);
    EXPECT_EQ(image.copy(ToQRect(doubled->BoundsRect())),
              image.copy(ToQRect(literal->BoundsRect())));

    // "&W" underlines the W: the two pictures differ only below the baseline.
    TLabel* marked = AddLabel(QStringLiteral("&W"));
    TLabel* plain = AddLabel(QStringLiteral("W"));
    marked->SetBounds(100, 10, marked->Width(), marked->Height());
    plain->SetBounds(100, 50, plain->Width(), plain->Height());
    const QImage after = BackendProbe::Grab(Panel);
    // The ascent is the baseline's distance from the top of the line, so rows at or below it may
    // hold the underline.
    const int baseline = Metrics(marked).ascent();
    bool differs = false;
    for (int y = 0; y < marked->Height(); ++y) {
        for (int x = 0; x < marked->Width(); ++x) {
            // Each pixel of the marked label is compared with the same offset in the plain label
            // 40 rows lower.
            if (after.pixelColor(100 + x, 10 + y) != after.pixelColor(100 + x, 50 + y)) {
                differs = true;
                EXPECT_GE(y, baseline) << "at " << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(differs);
}

TEST_F(LabelTest, ADisabledLabelDrawsGreyText) {
    TLabel* label = AddLabel(QStringLiteral("VEXT"));
    // A 20-pixel font gives enough glyph pixels to pass the count of more than 10 grey pixels.
    label->Font()->SetHeight(-20);
    label->SetEnabled(false);
    const QImage image = BackendProbe::Grab(Panel);
    // No dark pixels at all means the text is not drawn in its normal black.
    EXPECT_TRUE(DarkBox(image, label->BoundsRect()).IsEmpty());
    int grey = 0;
    for (int y = label->Top(); y < label->Top() + label->Height(); ++y) {
        for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
            // Only exact (160, 160, 160) pixels count, so anti-aliased edges do not add to the
            // total.
            grey += image.pixelColor(x, y) == QColor(160, 160, 160) ? 1 : 0;
        }
    }
    EXPECT_GT(grey, 10);
}

TEST(TLabel, LoadsTheDCPowerLabelsAndTheirFontsFromALayout) {
    TForm form(nullptr);
    form.LoadLayout(QStringLiteral("object Form1: TForm\n"
                                   "  object Label1: TLabel\n"
                                   "    Left = 40\n"
                                   "    Top = 8\n"
                                   "    Width = 48\n"
                                   "    Height = 48\n"
                                   "    Alignment = taRightJustify\n"
                                   "    AutoSize = False\n"
                                   "    Caption = 'VEXT'\n"
                                   "    Layout = tlCenter\n"
                                   "  end\n"
                                   "  object Label2: TLabel\n"
                                   "    Left = 128\n"
                                   "    Top = 8\n"
                                   "    Width = 48\n"
                                   "    Height = 48\n"
                                   "    Caption = 'VBUS'\n"
                                   "    Anchors = [akTop, akRight]\n"
                                   "    Font.Name = 'Verdana'\n"
                                   "    Font.Size = 12\n"
                                   "    Font.Style = [fsBold]\n"
                                   "    Font.Color = clRed\n"
                                   "    Transparent = True\n"
                                   "    WordWrap = False\n"
                                   "  end\n"
                                   "end\n"));
    const auto* label1 = qobject_cast<TLabel*>(form.FindComponent(QStringLiteral("Label1")));
    const auto* label2 = qobject_cast<TLabel*>(form.FindComponent(QStringLiteral("Label2")));
    ASSERT_TRUE(label1 && label2);
    EXPECT_EQ(label1->BoundsRect(), Bounds(40, 8, 48, 48));
    EXPECT_EQ(label1->Caption(), "VEXT");
    EXPECT_EQ(label1->Alignment(), taRightJustify);
    EXPECT_EQ(label1->Layout(), tlCenter);
    // Label1 sets no Font entries, so it still follows its parent's font.
    EXPECT_TRUE(label1->ParentFont());

    EXPECT_EQ(label2->Font()->Name(), "Verdana");
    EXPECT_EQ(label2->Font()->Size(), 12);
    // 12 points times 96 / 72 gives 16 pixels, stored negative as a character height.
    EXPECT_EQ(label2->Font()->Height(), -16); // 12 points at 96 pixels per inch
    EXPECT_EQ(label2->Font()->Style(), TFontStyles(Vcl::fsBold));
    EXPECT_EQ(label2->Font()->Color(), clRed);
    // Any Font entry in the layout clears ParentFont, so this label keeps its own font.
    EXPECT_FALSE(label2->ParentFont());
    EXPECT_TRUE(label2->Transparent());
    EXPECT_EQ(label2->Anchors(), TAnchors(akTop) | akRight);
    // AutoSize (the default) takes effect once the layout is read.
    EXPECT_EQ(label2->BoundsRect().TopLeft(), TPoint(128, 8));
    EXPECT_NEAR(label2->Width(), WidthOf(label2, QStringLiteral("VBUS")), kRounding);
    EXPECT_EQ(label2->Height(), QFontMetrics(label2->Font()->ToQFont()).height());
}
