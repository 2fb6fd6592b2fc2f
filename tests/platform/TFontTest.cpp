/*
 * Tests the font object. It checks the defaults and that the offscreen Qt platform used for the
 * tests sees the families they rely on. It also checks which family Qt actually uses for each name
 * a layout may store, and how Height, Size and styles reach the resulting QFont. QFontInfo reports
 * the font really matched, so the tests check the chosen font rather than the requested name.
 */
#include "graphics/TFont.h"
#include "TestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(TFont, DefaultsAreTheClassicDialogFont) {
    const TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    // A negative height gives the character height in pixels. 8 points at 96 pixels per inch is
    // 10.67, which rounds to 11.
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Style(), TFontStyles());
}

TEST(TFont, OffscreenPlatformFindsTheInstalledFonts) {
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty()) << "the offscreen platform sees no fonts";
    // From fonts-dejavu-core and fonts-liberation2 in scripts/packages.txt.
    for (const char* family :
         {"DejaVu Sans", "Liberation Sans", "Liberation Serif", "Liberation Mono"}) {
        // Matched without regard to case. The family is streamed into the failure message.
        EXPECT_TRUE(families.contains(QLatin1String(family), Qt::CaseInsensitive)) << family;
    }
}

// The family that is really used for each name a layout may store. A name that is installed
// is used itself; otherwise its substitute.
struct FontNameCase {
    const char* Name;
    const char* LayoutName;
    const char* Substitute;
};

class TFontFamilies : public ::testing::TestWithParam<FontNameCase> {};

TEST_P(TFontFamilies, UseTheNamedFamilyOrItsSubstitute) {
    const FontNameCase& c = GetParam();
    const QString layoutName = QString::fromLatin1(c.LayoutName);
    // An empty name never counts as installed, so it expects the substitute.
    const bool installed = !layoutName.isEmpty() &&
                           QFontDatabase::families().contains(layoutName, Qt::CaseInsensitive);
    const QString expected = installed ? layoutName : QString::fromLatin1(c.Substitute);

    TFont font;
    font.SetName(layoutName);
    const QFontInfo used(font.ToQFont());
    // Both sides are case-folded, so names that differ only in case still match. They are
    // converted to std::string for readable failure output.
    EXPECT_EQ(used.family().toCaseFolded().toStdString(), expected.toCaseFolded().toStdString());
}

// Names installed on the test machine must resolve to themselves, and the rest to their
// substitute. Unknown and empty names go to the same default family.
INSTANTIATE_TEST_SUITE_P(
    Table, TFontFamilies,
    ::testing::Values(FontNameCase{"MSSansSerif", "MS Sans Serif", "Liberation Sans"},
                      FontNameCase{"Arial", "Arial", "Liberation Sans"},
                      FontNameCase{"ArialInOtherCase", "aRIAL", "Liberation Sans"},
                      FontNameCase{"Tahoma", "Tahoma", "Liberation Sans"},
                      FontNameCase{"Verdana", "Verdana", "DejaVu Sans"},
                      FontNameCase{"TimesNewRoman", "Times New Roman", "Liberation Serif"},
                      FontNameCase{"CourierNew", "Courier New", "Liberation Mono"},
                      FontNameCase{"InstalledButNotInTheTable", "DejaVu Serif", "DejaVu Serif"},
                      FontNameCase{"Unknown", "No Such Typeface", "DejaVu Sans"},
                      FontNameCase{"Empty", "", "DejaVu Sans"}),
    [](const ::testing::TestParamInfo<FontNameCase>& info) { return info.param.Name; });

TEST(TFont, HeightIsThePixelSizeAndStylesCarryOver) {
    TFont font;
    font.SetName(QStringLiteral("Tahoma"));
    font.SetSize(18); // 18 points at 96 pixels per inch: 24 pixels.
    font.SetStyle(TFontStyles(Vcl::fsBold) | Vcl::fsItalic);
    const QFontInfo used(font.ToQFont());
    EXPECT_EQ(used.pixelSize(), 24);
    EXPECT_TRUE(used.bold());
    EXPECT_TRUE(used.italic());

    // A height of -11 gives a pixel size of 11 directly.
    font.SetHeight(-11);
    // An empty style set clears both bold and italic.
    font.SetStyle(TFontStyles());
    const QFontInfo plain(font.ToQFont());
    EXPECT_EQ(plain.pixelSize(), 11);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
}
