/*
 * Tests that the layout reader turns stored layout text into a TTestForm. The tests check property
 * values, nested and owned components, references resolved by name even when the named component
 * is stored later, and the order of creation, Loaded and OnCreate. A table of broken layouts
 * checks that each one fails with the component path, the message and the line, and that no
 * component is left loading. TReaderTestPanel is registered under its class name before any test
 * runs, so layouts can create it by that name. The last test guards against runaway nesting.
 */
#include "TestForm.h"
#include "TestSupport.h"
#include "controls/TImage.h"
#include "controls/TMainMenu.h"
#include "layout/ClassRegistry.h"
#include "system/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A windowed container of this test's own, with two references to other components: layouts
// nest controls in it and refer to components stored inside it or after it.
class TReaderTestPanel : public TCustomPanel {
    Q_OBJECT
    Q_PROPERTY(TControl* First MEMBER First)
    Q_PROPERTY(TMainMenu* Menu MEMBER Menu)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)

public:
    // Only passes the owner on. The two reference members start out null and are filled only when
    // a layout names them.
    explicit TReaderTestPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}

    // Declared as a TControl reference, so the layout may point it at a control of any class, as
    // kLayout does with an image.
    TControl* First = nullptr;
    // Declared as a TMainMenu. The ReferenceOfWrongClass case expects the reader to refuse a
    // TReaderTestPanel here.
    TMainMenu* Menu = nullptr;
};

namespace {

// Runs during static initialisation of this file, so the class is registered before any test reads
// a layout. The boolean exists only to force the call, and the attribute keeps the compiler from
// warning that it is unused.
[[maybe_unused]] const bool kPanelRegistered = [] {
    ClassRegistry::RegisterClass<TReaderTestPanel>();
    return true;
}();

// A single layout that exercises most of the syntax. Caption joins two strings with + and adds
// #33, with the doubled quote standing for one quote, which the test reads back as "It's a test!".
// Tag = $10 is hexadecimal for 16. Menu = Menu1 refers to a component stored further down, and
// First = Spot to one nested inside Board.
const char* const kLayout = R"(object TestForm1: TTestForm
  Left = 10
  Top = 20
  Width = 400
  Height = 300
  Caption = 'It''s a ' + 'test'#33
  Color = clWhite
  Font.Height = -13
  Font.Style = [fsBold, fsItalic]
  Menu = Menu1
  WindowState = wsMaximized
  OnCreate = FormCreate
  object Board: TReaderTestPanel
    Left = -5
    Top = 7
    Width = 60
    Height = 40
    First = Spot
    Menu = Menu1
    Anchors = [akLeft, akTop, akRight]
    object Spot: TImage
      Left = 1
      Top = 2
      Width = 3
      Height = 4
      Tag = $10
      Stretch = True
    end
  end
  object Menu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = '&Exit'
        OnClick = ItemClick
      end
    end
  end
end
)";

// Returns the form on the heap so that the tests own it through a unique_ptr.
std::unique_ptr<TTestForm> ReadForm(const QString& text) {
    auto form = std::make_unique<TTestForm>();
    form->LoadLayout(text);
    return form;
}

// Form.Board is the form's member bound to the component named Board. The cast yields null if that
// component is not a TReaderTestPanel.
TReaderTestPanel* BoardOf(const TTestForm& Form) {
    return qobject_cast<TReaderTestPanel*>(Form.Board);
}

} // namespace

TEST(LayoutReader, AppliesPropertiesAndResolvesReferencesAfterReading) {
    const auto form = ReadForm(QString::fromUtf8(kLayout));
    EXPECT_EQ(form->Name(), "TestForm1");
    EXPECT_EQ(form->Caption(), "It's a test!");
    EXPECT_EQ(form->Color(), clWhite);
    EXPECT_EQ(form->Font()->Height(), -13);
    EXPECT_EQ(form->Font()->Style(), TFontStyles(Vcl::fsBold) | Vcl::fsItalic);
    EXPECT_EQ(form->WindowState(), wsMaximized);

    // Members bound by name; Menu and First named components stored later in the layout.
    TReaderTestPanel* board = BoardOf(*form);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(form->Menu1, nullptr);
    // The form's Menu and the panel's Menu both name Menu1, which is read only after them, so
    // these references can only have been set once the whole layout was read.
    EXPECT_EQ(form->Menu(), form->Menu1);
    EXPECT_EQ(board->Menu, form->Menu1);
    ASSERT_NE(board->First, nullptr);
    EXPECT_EQ(board->First->Name(), "Spot");
    EXPECT_EQ(board->First->Tag(), 16);
    // Spot's parent is the panel it was nested in, while its owner is the root form: nesting sets
    // the parent, and the root owns every component.
    EXPECT_EQ(board->First->Parent(), board);
    EXPECT_EQ(board->First->Owner(), form.get());
    ASSERT_NE(qobject_cast<TImage*>(board->First), nullptr);
    EXPECT_TRUE(qobject_cast<TImage*>(board->First)->Stretch());
    // Bounds takes left, top, width and height, so the negative Left of -5 is kept as it is.
    EXPECT_EQ(board->BoundsRect(), Bounds(-5, 7, 60, 40));
    EXPECT_EQ(board->Anchors(), TAnchors(akLeft) | akTop | akRight);

    ASSERT_EQ(form->Menu1->Items()->Count(), 1);
    TMenuItem* file = form->Menu1->Items()->Items(0);
    EXPECT_EQ(file->Caption(), "&File");
    ASSERT_EQ(file->Count(), 1);
    // Clicking Exit1 runs the form's ItemClick handler that the layout bound to OnClick. The
    // handler records its own name and the sender's name.
    file->Items(0)->Click();
    EXPECT_EQ(form->Calls.last(), "ItemClick:Exit1");
}

// Component names are compared without regard to case: the form's member of a name holds the
// component of that name in any case, and a reference in another case reaches it too.
TEST(LayoutReader, BindsMembersToComponentsNamedInAnotherCase) {
    // The component names differ in case from the form's members Board and Menu1 and from the
    // reference MENU1. The tests expect binding to work anyway, while each component keeps the
    // name it was stored with.
    const auto form = ReadForm(QStringLiteral("object F: TTestForm\n"
                                              "  object BOARD: TReaderTestPanel\n"
                                              "    Menu = MENU1\n"
                                              "  end\n"
                                              "  object menu1: TMainMenu\n"
                                              "  end\n"
                                              "end\n"));
    ASSERT_NE(BoardOf(*form), nullptr);
    EXPECT_EQ(form->Board->Name(), "BOARD");
    ASSERT_NE(form->Menu1, nullptr);
    EXPECT_EQ(form->Menu1->Name(), "menu1");
    EXPECT_EQ(BoardOf(*form)->Menu, form->Menu1);
}

// Components end up in the form's list depth first, in stored order: Spot comes right after its
// parent Board, and File1 and Exit1 come after Menu1. Calls must hold exactly Loaded and then
// FormCreate, which shows that OnCreate fires after loading ends and that nothing else was called.
TEST(LayoutReader, CreatesInStoredOrderThenLoadedThenOnCreate) {
    const auto form = ReadForm(QString::fromUtf8(kLayout));
    QStringList names;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        names.append(form->Components(i)->Name());
    }
    EXPECT_EQ(names, QStringList({"Board", "Spot", "Menu1", "File1", "Exit1"}));
    EXPECT_EQ(form->Calls, QStringList({"Loaded:TestForm1", "FormCreate:TestForm1"}));
    for (int i = 0; i < form->ComponentCount(); ++i) {
        // Prints the component's name when the check fails, so the message shows which one was
        // still loading.
        EXPECT_FALSE(form->Components(i)->IsLoading()) << names[i].toStdString();
    }
}

// Each broken layout must fail with an error naming where it happened: the component path
// (where there is a component), what went wrong and the line.
struct BadLayoutCase {
    const char* Name;
    const char* Layout;
    // When Path is empty the expected text has no "path: " prefix, as in the NotALayout case,
    // which fails before any name has been read.
    const char* Path; // empty where no component has been named yet
    const char* Message;
    // The line number, counted from 1, that is put in brackets at the end of the message.
    int Line;
};

class LayoutReaderErrors : public ::testing::TestWithParam<BadLayoutCase> {};

TEST_P(LayoutReaderErrors, ReportsWhereItHappened) {
    const BadLayoutCase& c = GetParam();
    TTestForm form;
    const std::string error = ErrorOf([&] { form.LoadLayout(QString::fromUtf8(c.Layout)); });
    const std::string where = *c.Path != '\0' ? std::string(c.Path) + ": " : std::string();
    EXPECT_EQ(error, where + c.Message + " (line " + std::to_string(c.Line) + ")");
    // Nothing half-read stays marked as loading.
    for (int i = 0; i < form.ComponentCount(); ++i) {
        EXPECT_FALSE(form.Components(i)->IsLoading());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutReaderErrors,
    ::testing::Values(
        BadLayoutCase{"UnknownClass", "object F: TTestForm\n  object X: TNoSuchThing\n  end\nend\n",
                      "F.X", "unknown class TNoSuchThing", 2},
        BadLayoutCase{"UnknownProperty",
                      "object F: TTestForm\n  object B: TImage\n    Colour = 5\n  end\nend\n",
                      "F.B.Colour", "TImage has no property Colour", 3},
        BadLayoutCase{"UnpublishedProperty",
                      "object F: TTestForm\n  object B: TImage\n    Caption = 'x'\n  end\nend\n",
                      "F.B.Caption", "TImage has no property Caption", 3},
        BadLayoutCase{"UnknownEnumValue", "object F: TTestForm\n  WindowState = wsHuge\nend\n",
                      "F.WindowState", "wsHuge is not a value of TWindowState", 2},
        BadLayoutCase{"UnknownSetElement",
                      "object F: TTestForm\n  object B: TImage\n    Anchors = [akLeft, "
                      "akMiddle]\n  end\nend\n",
                      "F.B.Anchors", "akMiddle is not an element of TAnchors", 3},
        BadLayoutCase{"StringForInteger", "object F: TTestForm\n  Left = 'ten'\nend\n", "F.Left",
                      "expected an integer, found a string", 2},
        BadLayoutCase{"IntegerForBoolean",
                      "object F: TTestForm\n  object B: TImage\n    Stretch = 1\n  end\nend\n",
                      "F.B.Stretch", "expected True or False, found a number", 3},
        BadLayoutCase{"UnknownColourName", "object F: TTestForm\n  Color = clPlaid\nend\n",
                      "F.Color", "unknown identifier clPlaid", 2},
        BadLayoutCase{
            "MissingReference",
            "object F: TTestForm\n  object B: TReaderTestPanel\n    First = X\n  end\nend\n",
            "F.B.First", "no component named \"X\"", 3},
        BadLayoutCase{
            "ReferenceOfWrongClass",
            "object F: TTestForm\n  object B: TReaderTestPanel\n    Menu = B\n  end\nend\n",
            "F.B.Menu", "B is a TReaderTestPanel, which does not fit here", 3},
        BadLayoutCase{"MissingHandler", "object F: TTestForm\n  OnCreate = NoSuchHandler\nend\n",
                      "F.OnCreate", "F has no handler NoSuchHandler", 2},
        BadLayoutCase{"NotifyHandlerOfAnotherParameterType",
                      "object F: TTestForm\n  OnCreate = CountChange\nend\n", "F.OnCreate",
                      "F has no handler CountChange that takes and returns what this event does",
                      2},
        BadLayoutCase{"NotifyHandlerWithAResult",
                      "object F: TTestForm\n  object B: TImage\n    OnClick = SenderCheck\n"
                      "  end\nend\n",
                      "F.B.OnClick",
                      "F has no handler SenderCheck that takes and returns what this event does",
                      3},
        BadLayoutCase{"MissingEnd", "object F: TTestForm\n  object B: TImage\n  end\n", "F",
                      "\"end\" is missing", 4},
        BadLayoutCase{"ExtraEnd", "object F: TTestForm\nend\nend\n", "F",
                      "unexpected \"end\" after the last \"end\"", 3},
        BadLayoutCase{"DuplicateName",
                      "object F: TTestForm\n  object B: TImage\n  end\n  object b: "
                      "TImage\n  end\nend\n",
                      "F.b", "A component named b already exists", 4},
        BadLayoutCase{"MemberOfAnotherClass",
                      "object F: TTestForm\n  Left = 1\n  object Board: TMainMenu\n  end\nend\n",
                      "F.Board", "the form's member Board has another class than TMainMenu", 3},
        BadLayoutCase{"MemberOfAnotherClassNamedInAnotherCase",
                      "object F: TTestForm\n  object board: TMainMenu\n  end\nend\n", "F.board",
                      "the form's member Board has another class than TMainMenu", 2},
        BadLayoutCase{"WrongRootClass", "object F: TForm\nend\n", "F",
                      "the layout is for \"TForm\", not for TTestForm", 1},
        BadLayoutCase{"NotALayout", "hello", "", "a layout starts with \"object\", not \"hello\"",
                      1},
        BadLayoutCase{"UnterminatedString", "object F: TTestForm\n  Caption = 'abc\nend\n",
                      "F.Caption", "Unterminated string", 2},
        BadLayoutCase{"StrayCharacterInComponent",
                      "object F: TTestForm\n  object B: TImage\n    Left = 1\n    ~\n  "
                      "end\nend\n",
                      "F.B", "Unexpected character '~'", 4},
        BadLayoutCase{
            "OddHexDigits",
            "object F: TTestForm\n  object B: TImage\n    Picture.Data = {ABC}\n  end\nend\n",
            "F.B.Picture.Data", "Binary data has an odd number of hex digits", 3},
        BadLayoutCase{"UnknownGraphicClass",
                      "object F: TTestForm\n  object B: TImage\n    Picture.Data = "
                      "{03414243}\n  end\nend\n",
                      "F.B.Picture.Data", "Unknown picture graphic class ABC", 3},
        BadLayoutCase{"CorruptJpeg",
                      "object F: TTestForm\n  object B: TImage\n    Picture.Data = {\n      "
                      "0A544A504547496D616765 04000000 FFD8FFE0}\n  end\nend\n",
                      "F.B.Picture.Data", "JPEG image is not valid: Premature end of JPEG file", 3},
        BadLayoutCase{"WrongJpegLength",
                      "object F: TTestForm\n  object B: TImage\n    Picture.Data = "
                      "{0A544A504547496D616765 09000000 FFD8}\n  end\nend\n",
                      "F.B.Picture.Data",
                      "Stored JPEG data length 9 does not match the 2 bytes present", 3},
        BadLayoutCase{"ControlInsideMenu",
                      "object F: TTestForm\n  object M: TMainMenu\n    object B: TImage\n    "
                      "end\n  end\nend\n",
                      "F.M.B", "a TImage cannot be placed on F.M, which is not a windowed control",
                      3},
        BadLayoutCase{"SubPropertyOfPlainValue", "object F: TTestForm\n  Left.Size = 3\nend\n",
                      "F.Left.Size", "TTestForm has no property Left with sub-properties", 2},
        BadLayoutCase{"NumberOutOfRange", "object F: TTestForm\n  Left = 99999999999\nend\n",
                      "F.Left", "Bad number \"99999999999\"", 2}),
    [](const ::testing::TestParamInfo<BadLayoutCase>& info) { return info.param.Name; });

TEST(LayoutReader, RefusesDeepNestingWithoutExhaustingTheStack) {
    QString text = QStringLiteral("object F: TTestForm\n");
    // Opens 5000 nested panels and never closes them. The read must stop with the nesting error
    // rather than reach the end of the text or overflow the stack.
    for (int i = 0; i < 5000; ++i) {
        text += QStringLiteral("object P%1: TReaderTestPanel\n").arg(i);
    }
    TTestForm form;
    EXPECT_THAT(ErrorOf([&] { form.LoadLayout(text); }), HasSubstr("nested too deeply"));
}

#include "LayoutReaderTest.moc"
