// The DC power panel of the hub board page: what its stored layout holds, its two pictures,
// the selection box and the three jumpers kept in step with each other and the pictures, and
// what assistive technology hears of it.

#include "BackendProbe.h"
#include "TPopupForm.h"
#include "TestSupport.h"
#include "graphics/TBitmap.h"
#include "template.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCursor>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ::PrintTo;

// Item index that stands for no selection in the box; the NothingSelected case below expects it to
// leave the panel as for bus power.
constexpr int kNothing = -1;

// What the panel shows: where all three shunts sit and which picture is visible.
struct Shown {
    // The one state all three jumpers must share; ExpectShows compares each jumper to it
    // separately.
    TJumperState Jumpers;
    // Whether the screw terminal picture is visible; at most one of Terminal and Jack is true in
    // the three constants below.
    bool Terminal;
    bool Jack;
};
// The shunts sit toward VBUS (middle and right pins) when the hub lives on the bus, and
// toward VEXT (left and middle pins) for either external supply.
constexpr Shown kBusPowered{jsRight, false, false};
// Both external supplies put the shunts on the left pins and differ only in which picture is
// shown.
constexpr Shown kScrewTerminal{jsLeft, true, false};
// Same jumpers as the screw terminal case, with the jack picture shown instead.
constexpr Shown kPowerJack{jsLeft, false, true};

// The box's three items in index order, so kItems[i] is the text the box shows with ItemIndex i;
// the tests use it to build failure messages and to check the box's text.
const char* const kItems[] = {"Bus Powered", "Power Screw Terminal", "Power Jack"};

// Each test gets a new main window built from its stored layout, so no test sees another's
// choices.
class DCPower : public ::testing::Test {
protected:
    // Jumpers in index order 0, 1, 2; DCPowerClick uses the same index to report which one it
    // clicked.
    std::array<TThreeJumper*, 3> Jumpers() const {
        return {Form->DCInJumper0, Form->DCInJumper1, Form->DCInJumper2};
    }

    // Checks every jumper and both pictures without stopping at the first mismatch, and tags each
    // failure with When so a looped caller shows which pass failed.
    void ExpectShows(const Shown& S, const std::string& When) const {
        for (const TThreeJumper* jumper : Jumpers()) {
            // Each jumper is checked on its own, so a handler that moves only the clicked jumper
            // fails here, naming that jumper.
            EXPECT_EQ(jumper->JumperState(), S.Jumpers)
                << When << ": " << qPrintable(jumper->Name());
        }
        EXPECT_EQ(Form->TerminalImage->Visible(), S.Terminal) << When << ": terminal picture";
        EXPECT_EQ(Form->JackImage->Visible(), S.Jack) << When << ": jack picture";
    }

    // As the box reports a choice: the item is selected, then its OnChange runs.
    void Choose(int Item) const {
        // The box is taken from the form on each call, so it always acts on the current window.
        TComboBox* box = Form->DCInCombo;
        // ItemIndex is set first so that the handler reads the new choice when it runs.
        box->SetItemIndex(Item);
        // The assertion only leaves Choose; the calling test still goes on to its own checks,
        // which then fail as well.
        ASSERT_TRUE(static_cast<bool>(box->OnChange)) << "the box has no change handler";
        // The handler is called directly with the box as sender, as the box would call it for a
        // user's choice.
        box->OnChange(box);
    }

    // No owner, so the unique_ptr alone deletes the window and all the components it owns.
    std::unique_ptr<TMainForm> Form = std::make_unique<TMainForm>(nullptr);
};

// ---- What the layout stores ----------------------------------------------------------------

TEST_F(DCPower, PanelHoldsItsChildrenInStoredOrderAndPlaces) {
    // One expected child: its stored name, Qt class name, bounds within the panel, and the form
    // member that should point at it.
    struct Child {
        const char* Name;
        const char* Class;
        TRect Bounds;
        TControl* Member;
    };
    // Stored order, which is also the order the panel lists its controls; in it JackImage comes
    // before DCInJumper0 and TerminalImage before DCInCombo.
    const Child expected[] = {
        {"JackImage", "TImage", Bounds(8, 96, 112, 48), Form->JackImage},
        {"DCInJumper0", "TThreeJumper", Bounds(88, 8, 40, 16), Form->DCInJumper0},
        {"Label1", "TLabel", Bounds(40, 8, 48, 48), Form->Label1},
        {"Label2", "TLabel", Bounds(128, 8, 48, 48), Form->Label2},
        {"DCInJumper1", "TThreeJumper", Bounds(88, 24, 40, 16), Form->DCInJumper1},
        {"DCInJumper2", "TThreeJumper", Bounds(88, 40, 40, 16), Form->DCInJumper2},
        {"TerminalImage", "TImage", Bounds(92, 64, 32, 32), Form->TerminalImage},
        {"DCInCombo", "TComboBox", Bounds(8, 152, 160, 21), Form->DCInCombo},
    };
    // The panel whose child list is checked against expected.
    const TRadioPanel* panel = Form->DCInPanel;
    // Fails before the loop when counts differ, so expected[i] is never read past its end.
    ASSERT_EQ(panel->ControlCount(), static_cast<int>(std::size(expected)));
    // Walks the panel's controls by index, comparing control i with expected[i].
    for (int i = 0; i < panel->ControlCount(); ++i) {
        const Child& c = expected[i];
        // Controls(i) lists the panel's own children, which is the stored order.
        const TControl* control = panel->Controls(i);
        // The index is printed so that a wrong name shows at which position it appeared.
        EXPECT_EQ(control->Name(), c.Name) << i;
        // Compares class names through Qt's meta-object, so a subclass with another class name
        // fails too.
        EXPECT_STREQ(control->metaObject()->className(), c.Class) << c.Name;
        // The bounds are those in the layout, in the panel's coordinates, before any AutoSize
        // runs.
        EXPECT_EQ(control->BoundsRect(), c.Bounds) << c.Name;
        // The pointer the form exposes must be the very child found in the panel, not merely one
        // with the same name.
        EXPECT_EQ(control, c.Member) << c.Name << " is not the form's member of that name";
        // Children are owned by the form, not by the panel that is their parent.
        EXPECT_EQ(control->Owner(), Form.get()) << c.Name;
    }
    // Created in that order too, each after the panel.
    QStringList created;
    // The form's components in the order they were created; only the panel and the eight names in
    // expected are kept.
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        // Name() of each component, compared against the panel's name and the eight child names.
        const QString name = Form->Components(i)->Name();
        // Every other component of the form is skipped, so only the relative order of these nine
        // is tested.
        if (name == "DCInPanel" || std::any_of(std::begin(expected), std::end(expected),
                                               [&](const Child& c) { return name == c.Name; })) {
            // Appended in creation order, so the join below shows the order they were made in.
            created.append(name);
        }
    }
    // The panel is created first and its children follow in stored order.
    EXPECT_EQ(created.join(u' ').toStdString(), "DCInPanel JackImage DCInJumper0 Label1 Label2 "
                                                "DCInJumper1 DCInJumper2 TerminalImage DCInCombo");
}

// Checks the order in which TMainForm declares its own Qt properties, one for each component.
TEST_F(DCPower, MembersAreDeclaredInTheirOrder) {
    // The expected declaration order; it differs from the panel's child order, for example
    // TerminalImage after DCInCombo.
    const QStringList members = {"MainMenu1",
                                 "File1",
                                 "Help1",
                                 "Howtousethisprogram1",
                                 "Exit2",
                                 "TechnicalSupport1",
                                 "BoardImage1",
                                 "SetSup",
                                 "USBUpstreamHighlight0",
                                 "USBUpstreamPanel",
                                 "LEDUpstreamHighlight",
                                 "LEDUpstreamPanel",
                                 "DCInHighlight",
                                 "DCInPanel",
                                 "USBDownstreamHighlight0",
                                 "USBDownstreamPanel",
                                 "JackImage",
                                 "USBDownstreamHighlight1",
                                 "USBDownstreamHighlight2",
                                 "USBDownstreamHighlight3",
                                 "LEDDownstreamHighlight0",
                                 "LEDDownstreamHighlight1",
                                 "LEDDownstreamHighlight2",
                                 "LEDDownstreamHighlight3",
                                 "LEDDownstreamPanel",
                                 "DCInJumper0",
                                 "Label1",
                                 "Label2",
                                 "DCInJumper1",
                                 "DCInJumper2",
                                 "DCInCombo",
                                 "TerminalImage"};
    // staticMetaObject describes the class itself, with no instance needed.
    const QMetaObject& meta = TMainForm::staticMetaObject;
    // Names of the properties TMainForm declares itself, in declaration order.
    QStringList declared;
    // Starting at propertyOffset skips the properties of base classes, so only those TMainForm
    // declares are listed.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        // Property names are plain C strings, taken as Latin-1.
        declared.append(QString::fromLatin1(meta.property(i).name()));
    }
    // The setup supporter is another part of the page; it may or may not be there yet.
    QStringList expected = members;
    // SetSup is dropped from the expectation only when the class lacks it, so both states pass
    // while the rest keep their order.
    if (!declared.contains("SetSup")) {
        // removeAll takes out the one SetSup entry, so the order of the other members is still
        // compared.
        expected.removeAll("SetSup");
    }
    // Both lists are joined with spaces into a single string, so a failure prints the whole order
    // in one message.
    EXPECT_EQ(declared.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// Every jumper starts with the same stored settings and a click handler.
TEST_F(DCPower, JumpersStoreTheirStateAndHandlerAndKeepTheRestDefault) {
    for (TThreeJumper* jumper : Jumpers()) {
        SCOPED_TRACE(qPrintable(jumper->Name()));
        // All three start on the right pins, the bus-powered position of kBusPowered.
        EXPECT_EQ(jumper->JumperState(), jsRight);
        // Stored orientation, the same for all three jumpers.
        EXPECT_EQ(jumper->Orientation(), otUp);
        // AllowOpen must be true, since the open-state test below sets a jumper open.
        EXPECT_TRUE(jumper->AllowOpen());
        // Stored border style, the same for all three jumpers.
        EXPECT_EQ(jumper->BorderStyle(), bsSingle);
        // The three colours are compared as exact stored values.
        EXPECT_EQ(jumper->BaseColor(), static_cast<TColor>(0x808080));
        EXPECT_EQ(jumper->PinColor(), static_cast<TColor>(0x00FFFF));
        EXPECT_EQ(jumper->JumperColor(), static_cast<TColor>(0x000080));
        // Stored as visible, unlike the two pictures.
        EXPECT_TRUE(jumper->Visible());
        // Stored as enabled, so the jumpers take clicks.
        EXPECT_TRUE(jumper->Enabled());
        // Without a click handler the jumper tests below could not change the box.
        EXPECT_TRUE(static_cast<bool>(jumper->OnClick));
    }
}

// The labels sit either side of the jumper column, which spans x 88 to 128.
TEST_F(DCPower, LabelsNameTheTwoSidesOfTheColumn) {
    // One label: the control, its caption and its horizontal alignment.
    struct LabelCase {
        TLabel* Label;
        const char* Caption;
        TAlignment Alignment;
    };
    // Label1 spans 40 to 88 and is right-justified, so its text ends at the column's left edge;
    // Label2 starts at 128, the column's right edge, and is left-justified.
    for (const LabelCase& c : {LabelCase{Form->Label1, "VEXT", taRightJustify},
                               LabelCase{Form->Label2, "VBUS", taLeftJustify}}) {
        // Tags each failure with the caption, so it shows which label failed.
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(c.Label->Caption(), c.Caption);
        EXPECT_EQ(c.Label->Alignment(), c.Alignment);
        // Both labels are centred vertically over their 48 rows, which cover the three 16-row
        // jumpers from 8 to 56.
        EXPECT_EQ(c.Label->Layout(), tlCenter);
        // AutoSize off keeps the stored 48 x 48 size checked below.
        EXPECT_FALSE(c.Label->AutoSize());
        EXPECT_EQ(c.Label->Width(), 48);
        EXPECT_EQ(c.Label->Height(), 48);
        EXPECT_TRUE(c.Label->Visible());
    }
}

// The box lists the three sources in kItems order and is first in its parent's tab order.
TEST_F(DCPower, SelectionBoxOffersTheThreeSourcesAndTakesTheFocusFirst) {
    const TComboBox* box = Form->DCInCombo;
    // A drop-down list allows only the three items, with no typed text.
    EXPECT_EQ(box->Style(), csDropDownList);
    // Stored item height.
    EXPECT_EQ(box->ItemHeight(), 13);
    // Tab order 0 among its siblings in the panel, so the box takes the focus first.
    EXPECT_EQ(box->TabOrder(), 0);
    // The items must equal kItems, because other tests find a choice's text by its index.
    EXPECT_EQ(box->Items()->Strings(),
              QStringList({"Bus Powered", "Power Screw Terminal", "Power Jack"}));
    EXPECT_TRUE(static_cast<bool>(box->OnChange));
    // The panel's own place among the page's controls.
    EXPECT_EQ(Form->DCInPanel->TabOrder(), 3);
}

// Both pictures start hidden; AutoSize makes each control take its bitmap's size.
TEST_F(DCPower, PicturesAreHiddenAndSizedByTheirBitmaps) {
    // Both pictures have the same settings.
    for (const TImage* image : {Form->JackImage, Form->TerminalImage}) {
        SCOPED_TRACE(qPrintable(image->Name()));
        EXPECT_TRUE(image->AutoSize());
        EXPECT_FALSE(image->Visible());
        // Stretch, Center and Transparent are all off.
        EXPECT_FALSE(image->Stretch());
        EXPECT_FALSE(image->Center());
        EXPECT_FALSE(image->Transparent());
    }
}

// ---- The two pictures -----------------------------------------------------------------------

// The header fields of a stored picture's BMP file, read from its bytes by hand.
struct BmpFields {
    // Width and Height are read signed, the rest unsigned, each at its offset in the standard BMP
    // header.
    int Width, Height, BitCount, Compression, ColoursUsed;
};

// The BMP file inside a picture's stored data: the class name behind its length byte, then
// the file's 32-bit length and the file.
QByteArray StoredBmp(const TPicture* Picture) {
    // Stored layout: one length byte, that many bytes of class name, a 32-bit little-endian
    // length, then the BMP file.
    const QByteArray data = Picture->Data();
    // Cast through unsigned char so a length byte above 127 is not read as negative.
    const int nameLength = static_cast<unsigned char>(data.at(0));
    // For "TBitmap" the length byte is 7, so the rest starts at byte 8.
    EXPECT_EQ(data.mid(1, nameLength), "TBitmap");
    // Everything after the class name: the 32-bit length followed by the file.
    const QByteArray rest = data.mid(1 + nameLength);
    // The file's length as stored, read little-endian.
    const auto length = qFromLittleEndian<quint32>(rest.constData());
    // The stored length must cover exactly the bytes that remain after the 4-byte length.
    EXPECT_EQ(static_cast<qsizetype>(length), rest.size() - 4);
    // The BMP file without its 4-byte length.
    return rest.mid(4);
}

// T gives the field's width and signedness; the bytes are read little-endian, as BMP stores them.
template <class T> int Field(const QByteArray& Bmp, int Offset) {
    // Cast to int for the caller; an unsigned 32-bit value above INT_MAX would not fit.
    return static_cast<int>(qFromLittleEndian<T>(Bmp.constData() + Offset));
}

// Reads the fields from the 14-byte file header and the info header that follows it.
BmpFields FieldsOf(const QByteArray& Bmp) {
    // Every BMP file begins with the two bytes "BM"; a mismatch here means StoredBmp cut the data
    // in the wrong place.
    EXPECT_EQ(Bmp.left(2), "BM");
    // Width and height at 18 and 22, bits per pixel at 28, compression at 30, colours used at 46.
    return {Field<qint32>(Bmp, 18), Field<qint32>(Bmp, 22), Field<quint16>(Bmp, 28),
            Field<quint32>(Bmp, 30), Field<quint32>(Bmp, 46)};
}

// Pixel (x, y) of an uncompressed bottom-up BMP of 8 or 24 bits per pixel, decoded by hand.
QRgb BmpPixel(const QByteArray& Bmp, int X, int Y) {
    // BitCount and Height decide the row size and the row order below.
    const BmpFields f = FieldsOf(Bmp);
    // The offset at 10 gives where the pixel rows begin in the file.
    const int pixels = Field<quint32>(Bmp, 10);
    // Rows are padded to a multiple of 4 bytes: 32 pixels at 24 bits take 96 bytes, and 5 pixels
    // would take 15, padded to 16.
    const int stride = (f.Width * f.BitCount / 8 + 3) / 4 * 4;
    // The rows are stored bottom first, so row Y of the picture is row Height - 1 - Y in the file.
    const auto* at = reinterpret_cast<const uchar*>(Bmp.constData()) + pixels +
                     (f.Height - 1 - Y) * stride + X * f.BitCount / 8;
    // At 8 bits the byte read is an index into the colour table, not a colour.
    if (f.BitCount == 8) {
        // The colour table follows the 14-byte file header and the info header, whose size is the
        // field at 14.
        const int headerSize = Field<quint32>(Bmp, 14);
        // Each table entry is 4 bytes, so entry n starts 4 * n bytes into the table.
        at = reinterpret_cast<const uchar*>(Bmp.constData()) + 14 + headerSize + 4 * *at;
    }
    // BMP stores blue, green, red in that order; qRgb gives a fully opaque colour.
    return qRgb(at[2], at[1], at[0]);
}

// One stored picture: which image of the form, the header fields expected in its file, and the
// pixel format it should load as.
struct PictureCase {
    const char* Name;
    // A pointer to member, so each case picks an image on the form of the running test.
    TImage* TMainForm::*Image;
    BmpFields Fields;
    TPixelFormat Format;
};

// Runs DCPower's fixture once for each picture in the table below.
class DCPowerPicture : public DCPower, public ::testing::WithParamInterface<PictureCase> {};

// Checks the stored BMP header and then compares the loaded bitmap with it pixel by pixel.
TEST_P(DCPowerPicture, IsStoredInItsFormatAndLoadedPixelForPixel) {
    const PictureCase& c = GetParam();
    // Applies the member pointer to this test's form.
    const TImage* image = Form.get()->*c.Image;
    // qobject_cast gives null when the graphic is not a TBitmap, and the next assertion stops
    // there.
    const auto* bitmap = qobject_cast<const TBitmap*>(image->Picture()->Graphic());
    ASSERT_NE(bitmap, nullptr) << "not a bitmap picture";
    // The BMP file as stored in the layout, read by hand and not through the picture's loader.
    const QByteArray bmp = StoredBmp(image->Picture());
    // Header fields read by hand from those stored bytes.
    const BmpFields f = FieldsOf(bmp);
    EXPECT_EQ(f.Width, c.Fields.Width);
    EXPECT_EQ(f.Height, c.Fields.Height);
    EXPECT_EQ(f.BitCount, c.Fields.BitCount);
    // Compression 0 means uncompressed rows, which BmpPixel needs.
    EXPECT_EQ(f.Compression, c.Fields.Compression);
    // 256 colours used for the 8-bit picture, 0 for the 24-bit one.
    EXPECT_EQ(f.ColoursUsed, c.Fields.ColoursUsed);

    // The loaded format must match the stored bit depth: pf8bit for 8 bits, pf24bit for 24.
    EXPECT_EQ(bitmap->PixelFormat(), c.Format);
    // The loaded bitmap has the stored width and height.
    EXPECT_EQ(bitmap->Width(), c.Fields.Width);
    EXPECT_EQ(bitmap->Height(), c.Fields.Height);
    // AutoSize leaves the control at the picture's size, which is the stored size.
    EXPECT_EQ(image->Width(), c.Fields.Width);
    // With AutoSize the control takes the bitmap's size.
    EXPECT_EQ(image->Height(), c.Fields.Height);
    // Only the 8-bit picture has a colour table to check.
    if (c.Format == pf8bit) {
        // The loaded image keeps the full 256-entry table of the stored file.
        EXPECT_EQ(bitmap->Image().colorCount(), 256);
    }
    // Counts mismatches instead of expecting each pixel, so a bad picture gives one failure, not
    // thousands.
    int differing = 0;
    for (int y = 0; y < bitmap->Height(); ++y) {
        for (int x = 0; x < bitmap->Width(); ++x) {
            // The alpha bits are forced to 0xFF so only the colour is compared, since BmpPixel
            // always returns opaque pixels.
            differing += (bitmap->Image().pixel(x, y) | 0xFF000000u) != BmpPixel(bmp, x, y);
        }
    }
    // Every pixel of the loaded bitmap matches the stored file.
    EXPECT_EQ(differing, 0);
}

// The jack is 112 x 48 at 8 bits with 256 colours; the terminal is 32 x 32 at 24 bits with no
// colour table.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DCPowerPicture,
    ::testing::Values(PictureCase{"PowerJack", &TMainForm::JackImage, {112, 48, 8, 0, 256}, pf8bit},
                      PictureCase{
                          "ScrewTerminal", &TMainForm::TerminalImage, {32, 32, 24, 0, 0}, pf24bit}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.Name; });

// Spot checks on the loaded images, so a picture swapped with the other or emptied fails.
TEST_F(DCPower, PicturesShowWhatTheyAreNamedAfter) {
    // Casts without a null check; IsStoredInItsFormatAndLoadedPixelForPixel already checks that
    // both graphics are bitmaps.
    const QImage jack = qobject_cast<TBitmap*>(Form->JackImage->Picture()->Graphic())->Image();
    // Black on white: the centre pin is a filled dot in the middle of the symbol.
    EXPECT_EQ(jack.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    // (111, 47) is the bottom right corner of the 112 x 48 picture.
    EXPECT_EQ(jack.pixel(111, 47) & 0xFFFFFF, 0xFFFFFFu);
    // A pixel near the middle of the symbol must be black.
    EXPECT_EQ(jack.pixel(54, 24) & 0xFFFFFF, 0u);
    // Every pixel of the jack picture must be a grey.
    for (int y = 0; y < jack.height(); ++y) {
        for (int x = 0; x < jack.width(); ++x) {
            const QColor c = jack.pixelColor(x, y);
            // Equal red, green and blue means a grey; the first pixel with colour stops the loop.
            ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue())
                << "a colour at (" << x << ", " << y << ")";
        }
    }
    // The terminal picture's loaded image.
    const QImage terminal =
        qobject_cast<TBitmap*>(Form->TerminalImage->Picture()->Graphic())->Image();
    // Pixels counted as green: green more than 40 above both red and blue.
    int green = 0;
    for (int y = 0; y < terminal.height(); ++y) {
        for (int x = 0; x < terminal.width(); ++x) {
            const QColor c = terminal.pixelColor(x, y);
            // A bool adds 1 when true, so this counts the green pixels.
            green += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
        }
    }
    // The block covers most of the picture; the two screw heads are grey.
    EXPECT_GT(green, 32 * 32 / 2);
    // A pixel on one screw head.
    const QColor screw = terminal.pixelColor(8, 13);
    // The channel differences must sum below 30, near enough to a grey.
    EXPECT_LT(std::abs(screw.red() - screw.green()) + std::abs(screw.green() - screw.blue()), 30);
}

// ---- Start ----------------------------------------------------------------------------------

TEST_F(DCPower, StartsAtBusPoweredWithTheStoredJumpersAndNoPicture) {
    // The box starts at item 0 as read from the layout.
    EXPECT_EQ(Form->DCInCombo->ItemIndex(), 0);
    // Item 0's text, checked against the first entry of kItems.
    EXPECT_EQ(Form->DCInCombo->Text(), "Bus Powered");
    // The stored jumpers are on the right pins and both pictures are hidden, matching kBusPowered.
    ExpectShows(kBusPowered, "after start");
}

// The change handler would set the jumpers from the box; with the stored jumpers moved to the
// left pins and the jack picture shown, they stay so if it does not run.
TEST(DCPowerStart, SelectingTheFirstItemRunsNoChangeHandler) {
    // Builds a changed copy of the stored layout text.
    QString layout = QString::fromUtf8(kTemplateLayout);
    // Exactly three jumper state lines, so the replace below moves all three jumpers.
    ASSERT_EQ(layout.count("JumperState = jsRight"), 3);
    // All three jumpers now load on the left pins.
    layout.replace("JumperState = jsRight", "JumperState = jsLeft");
    // Finds the JackImage object, then the first "Visible = False" after it.
    const qsizetype jack = layout.indexOf("object JackImage");
    // Searches only from the JackImage object onwards.
    const qsizetype hidden = layout.indexOf("Visible = False", jack);
    // indexOf returns -1 when the text is missing, so this also fails when there is no JackImage.
    ASSERT_GT(jack, 0);
    // The line must come before the next object, so it is JackImage's own, not a later object's.
    ASSERT_LT(hidden, layout.indexOf("object DCInJumper0"));
    // Only that one line is changed, by position, leaving the terminal picture's line alone.
    layout.replace(hidden, QStringLiteral("Visible = False").size(), "Visible = True");

    // The window is built from the changed layout instead of the stored one.
    const auto form = std::make_unique<TMainForm>(nullptr, layout);
    // Loading still selects item 0, bus power.
    EXPECT_EQ(form->DCInCombo->ItemIndex(), 0);
    // Had the change handler run for item 0, these would be back on the right pins.
    for (const TThreeJumper* jumper : {form->DCInJumper0, form->DCInJumper1, form->DCInJumper2}) {
        // Left pins as loaded, so no handler reset them.
        EXPECT_EQ(jumper->JumperState(), jsLeft) << qPrintable(jumper->Name());
    }
    // The jack picture stays as loaded: visible.
    EXPECT_TRUE(form->JackImage->Visible());
}

// The DC power handlers use these components; a layout for the main window without one of
// them is refused as it is read, naming what it lacks, instead of failing at the first choice.
class DCPowerLayoutLacks : public ::testing::TestWithParam<const char*> {};

// Each case removes one component from the layout by renaming it, then expects the window to
// refuse to load.
TEST_P(DCPowerLayoutLacks, IsRefusedNamingTheComponent) {
    // The component name that this case removes.
    const QString name = QString::fromLatin1(GetParam());
    // A fresh copy of the stored layout for each case.
    QString layout = QString::fromUtf8(kTemplateLayout);
    // The colon ends the name, so only the object of exactly that name matches.
    const QString object = QStringLiteral("object %1:").arg(name);
    // The name must occur once, so the rename removes it entirely.
    ASSERT_EQ(layout.count(object), 1);
    // Renamed rather than deleted, so the layout stays well formed and only the name is missing.
    layout.replace(object, QStringLiteral("object %1Elsewhere:").arg(name));
    // ErrorOf gives the message of the failure the constructor raises; it must name the missing
    // component.
    EXPECT_EQ(ErrorOf([&] { TMainForm form(nullptr, layout); }),
              QStringLiteral("MainForm: the layout has no %1, which the DC power handlers use "
                             "(line 1)")
                  .arg(name)
                  .toStdString());
}

// Each of the six components the DC power handlers use is removed in its own case.
INSTANTIATE_TEST_SUITE_P(Table, DCPowerLayoutLacks,
                         ::testing::Values("TerminalImage", "JackImage", "DCInCombo", "DCInJumper0",
                                           "DCInJumper1", "DCInJumper2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The component name itself names the case.
                             return std::string(info.param);
                         });

// ---- The selection box ----------------------------------------------------------------------

struct ItemCase {
    // One box choice and the panel state it must give.
    const char* Name;
    // The item index chosen; kNothing for no selection.
    int Item;
    // The panel state expected after that choice.
    Shown Expected;
};

// Runs DCPower's fixture once for each case in the table below.
class DCPowerItem : public DCPower, public ::testing::WithParamInterface<ItemCase> {};

// The outcome must not depend on the previous choice, including choosing the same item twice.
TEST_P(DCPowerItem, SetsAllThreeJumpersAndThePictureFromAnyEarlierChoice) {
    const ItemCase& c = GetParam();
    // Three earlier choices, one per pass.
    for (int before = 0; before < 3; ++before) {
        // Sets the starting state for this pass.
        Choose(before);
        // Then the choice under test, made from that state.
        Choose(c.Item);
        // The earlier choice is named in each failure message.
        ExpectShows(c.Expected, std::string("after ") + kItems[before]);
    }
}

// No selection (-1) is expected to reset the panel to bus power.
INSTANTIATE_TEST_SUITE_P(Table, DCPowerItem,
                         ::testing::Values(ItemCase{"BusPowered", 0, kBusPowered},
                                           ItemCase{"PowerScrewTerminal", 1, kScrewTerminal},
                                           ItemCase{"PowerJack", 2, kPowerJack},
                                           ItemCase{"NothingSelected", kNothing, kBusPowered}),
                         [](const ::testing::TestParamInfo<ItemCase>& info) {
                             // The case name names the test.
                             return info.param.Name;
                         });

// A choice made with the keyboard in the box itself reaches the handler.
TEST_F(DCPower, AChoiceInTheBoxItselfSetsThePanel) {
    // The Qt widget behind the box, so the key presses go through Qt's own input handling.
    QWidget* box = BackendProbe::ComboBox(Form->DCInCombo);
    // Down moves the selection one item, from bus power to the screw terminal.
    QTest::keyClick(box, Qt::Key_Down);
    // The box's text after one step down.
    EXPECT_EQ(Form->DCInCombo->Text(), "Power Screw Terminal");
    // The panel follows a keyboard choice the same way as a direct call.
    ExpectShows(kScrewTerminal, "one step down");
    // One more step down reaches the last item.
    QTest::keyClick(box, Qt::Key_Down);
    // The box's text after two steps down.
    EXPECT_EQ(Form->DCInCombo->Text(), "Power Jack");
    // The jack picture is now visible instead of the terminal one.
    ExpectShows(kPowerJack, "two steps down");
    // Home goes back to the first item.
    QTest::keyClick(box, Qt::Key_Home);
    // The box's text after Home.
    EXPECT_EQ(Form->DCInCombo->Text(), "Bus Powered");
    // Both pictures are hidden again.
    ExpectShows(kBusPowered, "back to the first");
}

// ---- The jumpers ----------------------------------------------------------------------------

struct ClickCase {
    // Case name, the item chosen before the click, the item expected after it, and the panel state
    // expected.
    const char* Name;
    // The item chosen before the click.
    int Before;
    // The item the box must show after the click.
    int After;
    // The panel state expected after the click.
    Shown Expected;
};

// Runs DCPower's fixture once for each case in the table below.
class DCPowerClick : public DCPower, public ::testing::WithParamInterface<ClickCase> {};

// Each jumper in turn is clicked from the same starting choice, so all three act alike.
TEST_P(DCPowerClick, AnyJumperChoosesTheMatchingItemAndSetsAllThree) {
    const ClickCase& c = GetParam();
    // One pass for each of the three jumpers.
    for (int clicked = 0; clicked < 3; ++clicked) {
        // The clicked jumper's index is named in each failure message.
        const std::string when = "click on jumper " + std::to_string(clicked);
        // Resets the starting state before each click.
        Choose(c.Before);
        // Clicks only this jumper.
        Jumpers()[clicked]->Click();
        // The click moves the box to the matching item.
        EXPECT_EQ(Form->DCInCombo->ItemIndex(), c.After) << when;
        // The box's text must be that item's text in kItems.
        EXPECT_EQ(Form->DCInCombo->Text(), kItems[c.After]) << when;
        // The other two jumpers must follow the clicked one.
        ExpectShows(c.Expected, when);
    }
}

// Bus power: the clicked shunt goes from the right pins to open, which means the jack. Either
// external supply: the shunt goes from the left pins to the right ones, which means the bus.
INSTANTIATE_TEST_SUITE_P(Table, DCPowerClick,
                         ::testing::Values(ClickCase{"FromBusPowered", 0, 2, kPowerJack},
                                           ClickCase{"FromPowerScrewTerminal", 1, 0, kBusPowered},
                                           ClickCase{"FromPowerJack", 2, 0, kBusPowered}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             // The case name names the test.
                             return info.param.Name;
                         });

// From the start, a click moves the shunt from the right pins to open, which means the jack; a
// second click moves it from the left pins to the right, which means the bus.
TEST_F(DCPower, TwoClicksOnTheMiddleJumperGoToThePowerJackAndBack) {
    // The first click, from bus power.
    Form->DCInJumper1->Click();
    // The box now shows the jack.
    EXPECT_EQ(Form->DCInCombo->Text(), "Power Jack");
    // All three jumpers are on the left pins and the jack picture shows.
    ExpectShows(kPowerJack, "first click");
    // The second click, from the jack.
    Form->DCInJumper1->Click();
    // The box is back at bus power.
    EXPECT_EQ(Form->DCInCombo->Text(), "Bus Powered");
    // All three jumpers are back on the right pins with both pictures hidden.
    ExpectShows(kBusPowered, "second click");
}

// A jumper that stood open moves to the left pins: that too means the jack.
TEST_F(DCPower, AJumperMovedFromOpenChoosesThePowerJack) {
    // Sets one jumper open without the handler, so only that jumper changes.
    Form->DCInJumper2->SetJumperState(jsOpen);
    // The click takes the open jumper to the left pins.
    Form->DCInJumper2->Click();
    // The box shows the jack.
    EXPECT_EQ(Form->DCInCombo->Text(), "Power Jack");
    // The other two jumpers, still on the right pins, follow the clicked one.
    ExpectShows(kPowerJack, "after the click");
}

// Calls the click handler directly with senders that are no jumper.
TEST_F(DCPower, JumperHandlerRefusesASenderThatIsNoJumper) {
    // A box as sender must raise an error; ErrorOf returns its message, which must not be empty.
    EXPECT_NE(ErrorOf([&] { Form->DCInJumperClick(Form->DCInCombo); }), "");
    // A null sender must raise an error too.
    EXPECT_NE(ErrorOf([&] { Form->DCInJumperClick(nullptr); }), "");
    // Neither refused call may change the box.
    EXPECT_EQ(Form->DCInCombo->ItemIndex(), 0);
    // Nor may it move any jumper or show a picture.
    ExpectShows(kBusPowered, "after the refused calls");
}

// ---- Assistive technology -------------------------------------------------------------------

// The DC power popup open, as a screen reader's user opens it: by pressing its circle.
class DCPowerSpoken : public DCPower {
protected:
    // Accessibility is switched on before the window is shown.
    DCPowerSpoken() {
        // Accessibility is on for the whole test.
        QAccessible::setActive(true);
        // The cursor is moved to (2, 1020) before the window is shown.
        QCursor::setPos(2, 1020);
        // Shows the main window.
        Form->Show();
        // Lets the window be shown before it is painted.
        ProcessEvents();
        // Paints the board image at once.
        BackendProbe::Widget(Form->BoardImage1)->repaint();
        // Opens the popup through the highlight's accessible default action, as a screen reader
        // would.
        Form->DCInHighlight->AccessibleDefaultAction();
        // Lets the popup open before the test starts.
        ProcessEvents();
    }
    // The form is deleted while accessibility is still on, and only then is it switched off.
    ~DCPowerSpoken() override {
        // Deletes the form first.
        Form.reset();
        // Switches accessibility off after the form is gone.
        QAccessible::setActive(false);
    }

    // Looked up again on each call from the panel in the open popup.
    QAccessibleInterface* Panel() const { return BackendProbe::Accessible(Form->DCInPanel); }

    // Role, name and whether it is hidden, of each child of the panel in reading order.
    QStringList Children() const {
        // One line per child, in the order the panel reports them.
        QStringList seen;
        // The panel as assistive technology sees it.
        QAccessibleInterface* panel = Panel();
        // Reads every child in the order the panel lists them.
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface* child = panel->child(i);
            // Known roles get a word; any other role is printed as its number so it shows in the
            // failure.
            QString role;
            // Maps the four roles the panel's children have to a word.
            switch (child->role()) {
            case QAccessible::Graphic:
                role = "picture";
                break;
            case QAccessible::Button:
                role = "button";
                break;
            case QAccessible::StaticText:
                role = "text";
                break;
            case QAccessible::ComboBox:
                role = "combo box";
                break;
            default:
                // An unknown role shows as its number.
                role = QString::number(child->role());
            }
            // Each line starts with the role word.
            QString line = role;
            // The combo box line carries no quoted name, so the box is listed by role alone.
            if (child->role() != QAccessible::ComboBox) {
                // The name a screen reader reads, in quotes.
                line += " \"" + child->text(QAccessible::Name) + u'"';
            }
            // Hidden children are still listed, marked hidden.
            if (child->state().invisible) {
                line += " hidden";
            }
            // One line per child.
            seen.append(line);
        }
        // The lines in reading order.
        return seen;
    }
};

// The reading order is the panel's stored child order; each jumper is read with its place and its
// shunt position.
TEST_F(DCPowerSpoken, ReadsJumpersAndPicturesByWhatTheyShow) {
    // The popup opened in the constructor.
    ASSERT_NE(Form->DCInHighlight->Popup(), nullptr);
    // It must be on screen before the panel's children are read.
    ASSERT_TRUE(Form->DCInHighlight->Popup()->Visible());
    // The panel has an accessible interface.
    ASSERT_NE(Panel(), nullptr);
    // At the start the shunts are on the middle and right pins and both pictures are hidden.
    EXPECT_EQ(Children().join(u'\n').toStdString(),
              "picture \"Power jack\" hidden\n"
              "button \"Jumper 1 of 3: shunt on the middle and right pins\"\n"
              "text \"VEXT\"\n"
              "text \"VBUS\"\n"
              "button \"Jumper 2 of 3: shunt on the middle and right pins\"\n"
              "button \"Jumper 3 of 3: shunt on the middle and right pins\"\n"
              "picture \"Screw terminal\" hidden\n"
              "combo box");
    // The name is all a picture says: its hint is not read out a second time.
    for (TImage* image : {Form->JackImage, Form->TerminalImage}) {
        // A picture's description is empty, so only its name is read.
        EXPECT_EQ(BackendProbe::Accessible(image)->text(QAccessible::Description), "")
            << qPrintable(image->Name());
    }
}

TEST_F(DCPowerSpoken, PressingAJumperClicksItAndTheOthersFollow) {
    // The middle jumper as assistive technology sees it.
    QAccessibleInterface* middle = BackendProbe::Accessible(Form->DCInJumper1);
    // The jumper has an accessible interface.
    ASSERT_NE(middle, nullptr);
    // The jumper must offer actions.
    QAccessibleActionInterface* actions = middle->actionInterface();
    // The action interface exists.
    ASSERT_NE(actions, nullptr);
    // One of them must be the press action.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A press acts like a click on the middle jumper.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // From bus power the press chooses the jack.
    EXPECT_EQ(Form->DCInCombo->Text(), "Power Jack");
    // After the press all three jumpers read as left and middle pins and the jack picture is no
    // longer hidden.
    EXPECT_EQ(Children().join(u'\n').toStdString(),
              "picture \"Power jack\"\n"
              "button \"Jumper 1 of 3: shunt on the left and middle pins\"\n"
              "text \"VEXT\"\n"
              "text \"VBUS\"\n"
              "button \"Jumper 2 of 3: shunt on the left and middle pins\"\n"
              "button \"Jumper 3 of 3: shunt on the left and middle pins\"\n"
              "picture \"Screw terminal\" hidden\n"
              "combo box");
    // A press on the third jumper, from the left pins, goes back to bus power.
    BackendProbe::Accessible(Form->DCInJumper2)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The box is back at bus power.
    EXPECT_EQ(Form->DCInCombo->Text(), "Bus Powered");
    // The jumpers and pictures are back at the start state.
    ExpectShows(kBusPowered, "after the second press");
}

} // namespace
