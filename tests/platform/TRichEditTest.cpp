#include "controls/TRichEdit.h"
#include "BackendProbe.h"
#include "HelpText.h"
#include "TestForm.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "system/Exception.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFragment>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

QTextEdit* EditOf(TRichEdit* Box) {
    return qobject_cast<QTextEdit*>(BackendProbe::Widget(Box));
}

std::string Joined(const TRichEdit& Box) {
    return Box.Lines()->Strings().join(u'|').toStdString();
}

QStringList BlockTexts(const QTextDocument& Document) {
    QStringList texts;
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        texts.append(block.text());
    }
    return texts;
}

// Every run of formatted text in a document, in order.
std::vector<QTextFragment> Fragments(const QTextDocument& Document) {
    std::vector<QTextFragment> fragments;
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            fragments.push_back(it.fragment());
        }
    }
    return fragments;
}

// Shows a form and waits until it is the active window, where keys go.
void ShowActive(TForm* Form) {
    Form->Show();
    QWidget* window = BackendProbe::Window(Form);
    if (!WaitUntil([&] { return window->isActiveWindow(); }, 500)) {
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
    }
}

void FocusOn(TForm* Form, TWinControl* Control) {
    Control->SetFocus();
    ASSERT_TRUE(WaitUntil(
        [&] { return BackendProbe::FocusWidget(Form) == BackendProbe::Widget(Control); }));
}

} // namespace

TEST(TRichEdit, DefaultsAreTheClassicOnes) {
    TRichEdit box(nullptr);
    EXPECT_EQ(box.Width(), 185);
    EXPECT_EQ(box.Height(), 89);
    EXPECT_TRUE(box.TabStop());
    EXPECT_TRUE(box.WordWrap());
    EXPECT_EQ(box.ScrollBars(), ssNone);
    EXPECT_FALSE(box.ReadOnly());
    EXPECT_EQ(box.BorderStyle(), bsSingle);
    EXPECT_EQ(box.Color(), clWindow);
    EXPECT_EQ(box.Align(), alNone);
    EXPECT_EQ(box.Lines()->Count(), 0);
    QTextEdit* edit = EditOf(&box);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    EXPECT_NE(edit->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab.
    EXPECT_TRUE(edit->tabChangesFocus());
}

// Code that builds a box at run time names it and then loads its text.
TEST(TRichEdit, NamedAtRunTimeItShowsItsNameUntilTextIsLoaded) {
    TRichEdit box(nullptr);
    box.SetName(QStringLiteral("HelpRich"));
    EXPECT_EQ(Joined(box), "HelpRich");
    EXPECT_EQ(EditOf(&box)->toPlainText(), "HelpRich");
    box.LoadRichText("{\\rtf1 Help\\par text}");
    EXPECT_EQ(Joined(box), "Help|text");
    EXPECT_EQ(EditOf(&box)->toPlainText(), "Help\ntext");
    // The text is no longer the name, so a new name leaves it alone.
    box.SetName(QStringLiteral("OtherRich"));
    EXPECT_EQ(Joined(box), "Help|text");
}

namespace {

const char* const kRichEditLayout = R"(object TestForm1: TTestForm
  Width = 400
  Height = 300
  object RichEdit1: TRichEdit
    Left = 0
    Top = 24
    Width = 305
    Height = 73
    Lines.Strings = (
      'How to use'
      ''
      'this program')
    ReadOnly = True
    ScrollBars = ssVertical
    WordWrap = False
    BorderStyle = bsNone
    Color = 14540253
    Font.Height = -12
    Font.Color = clRed
    ParentFont = False
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 1
    TabStop = False
  end
  object RichEdit2: TRichEdit
    Align = alBottom
    Height = 50
    ParentColor = True
  end
end
)";

} // namespace

TEST(TRichEdit, LoadsEveryPublishedPropertyFromALayout) {
    TTestForm form;
    form.LoadLayout(QString::fromUtf8(kRichEditLayout));
    auto* box = qobject_cast<TRichEdit*>(form.FindComponent(QStringLiteral("RichEdit1")));
    auto* bottom = qobject_cast<TRichEdit*>(form.FindComponent(QStringLiteral("RichEdit2")));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(bottom, nullptr);

    EXPECT_EQ(box->BoundsRect(), Bounds(0, 24, 305, 73));
    EXPECT_EQ(Joined(*box), "How to use||this program");
    EXPECT_TRUE(box->ReadOnly());
    EXPECT_EQ(box->ScrollBars(), ssVertical);
    EXPECT_FALSE(box->WordWrap());
    EXPECT_EQ(box->BorderStyle(), bsNone);
    EXPECT_EQ(box->Anchors(), TAnchors(akLeft) | akTop | akRight | akBottom);
    EXPECT_EQ(box->TabOrder(), 1);
    EXPECT_FALSE(box->TabStop());

    QTextEdit* edit = EditOf(box);
    EXPECT_EQ(edit->toPlainText(), "How to use\n\nthis program");
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->geometry(), QRect(0, 24, 305, 73));
    // 14540253 is 0x00DDDDDD: grey 221.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(221, 221, 221));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(edit->font().pixelSize(), 12);
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);

    // Aligned to the bottom it spans the client area's width (400 - 8) above its lower edge
    // (300 - 27); stored without lines it stays empty rather than showing its name.
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 223, 392, 50));
    EXPECT_EQ(bottom->Color(), form.Color());
    EXPECT_TRUE(EditOf(bottom)->toPlainText().isEmpty());
}

namespace {

// A shown form with the help window's rich-text box on it, and a button that is the form's
// default and cancel button.
class RichEditTest : public ::testing::Test {
protected:
    RichEditTest() : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBounds(100, 100, 400, 300);
        Box = new TRichEdit(Form.get());
        Box->SetParent(Form.get());
        Box->SetBounds(0, 24, 305, 73);
        Box->SetScrollBars(ssVertical);
        Box->SetColor(0x00DDDDDD);
        Start = new TButton(Form.get());
        Start->SetParent(Form.get());
        Start->SetBounds(66, 105, 173, 25);
        Start->SetCaption(QStringLiteral("Start"));
        Start->SetDefault(true);
        Start->SetCancel(true);
        Start->OnClick = [this](TObject*) { ++StartClicks; };
    }
    ~RichEditTest() override { Form->Hide(); }

    QTextDocument& Shown() const { return *BackendProbe::Document(Box); }

    void Press(Qt::Key Key) {
        ShowActive(Form.get());
        FocusOn(Form.get(), Box);
        QTest::keyClick(BackendProbe::FocusWidget(Form.get()), Key);
    }

    std::unique_ptr<TForm> Form;
    TRichEdit* Box; // owned by Form
    TButton* Start; // owned by Form
    int StartClicks = 0;
};

const QColor kGrey(64, 64, 64);
const QColor kYellow(255, 255, 64);
const QColor kBlue(64, 64, 255);
const QColor kRed(255, 64, 64);

// The runs of the hub page's help text that stand out from the 12 pt dark grey body.
struct Look {
    double Points;
    QColor Colour;
    bool Bold;
};

const std::map<QString, Look>& MarkedRuns() {
    static const std::map<QString, Look> runs{
        {QStringLiteral("TORVEN KP4-SS-30 Settings Program"), {16, kGrey, true}},
        {QStringLiteral("Yellow circles"), {12, kYellow, true}},
        {QStringLiteral("Blue circles"), {12, kBlue, true}},
        {QStringLiteral("Red circles"), {12, kRed, true}},
        {QStringLiteral("setup circles"), {12, kYellow, false}},
        {QStringLiteral("calibration circles"), {12, kRed, false}},
        {QStringLiteral("setup"), {12, kYellow, false}},
        {QStringLiteral("features"), {12, kBlue, false}},
        {QStringLiteral("calibration"), {12, kRed, false}},
    };
    return runs;
}

// Pixels of exactly one colour in an image.
int CountPixels(const QImage& Image, const QColor& Colour) {
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            count += rgb.pixelColor(x, y) == Colour ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST_F(RichEditTest, ShowsTheHubHelpTextWithItsFontsSizesColoursAndBold) {
    Box->SetReadOnly(true);
    Box->LoadRichText(HelpRtf(false));
    ShowActive(Form.get());

    // The text ends with two paragraph marks: an empty paragraph follows the last empty line.
    QStringList paragraphs = HelpParagraphs();
    EXPECT_EQ(BlockTexts(Shown()), paragraphs + QStringList{QString()});

    std::set<QString> seen;
    for (const QTextFragment& fragment : Fragments(Shown())) {
        const QString text = fragment.text();
        const QTextCharFormat format = fragment.charFormat();
        SCOPED_TRACE(text.toStdString());
        const auto marked = MarkedRuns().find(text);
        const Look look = marked != MarkedRuns().end() ? marked->second : Look{12, kGrey, false};
        EXPECT_EQ(format.font().family(), "Verdana");
        EXPECT_EQ(format.fontPointSize(), look.Points);
        EXPECT_EQ(format.foreground().color(), look.Colour);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, look.Bold);
        seen.insert(text);
    }
    for (const auto& [text, look] : MarkedRuns()) {
        EXPECT_EQ(seen.count(text), 1u) << "no run \"" << text.toStdString() << '"';
    }

    // Lines holds the same paragraphs as plain text; the last paragraph mark starts no line.
    EXPECT_EQ(Box->Lines()->Strings(), paragraphs);

    // The window draws the colours: scrolled to each of the three bold words, it shows pixels
    // of exactly their colour, which text in the default colour would not.
    QTextEdit* edit = EditOf(Box);
    for (const auto& [word, colour] :
         {std::pair{"Yellow circles", kYellow}, {"Blue circles", kBlue}, {"Red circles", kRed}}) {
        SCOPED_TRACE(word);
        // A caret, not a selection, which would paint over the word.
        QTextCursor caret = Shown().find(QString::fromUtf8(word));
        caret.clearSelection();
        edit->setTextCursor(caret);
        edit->ensureCursorVisible();
        const QImage shot = BackendProbe::Grab(Box);
        EXPECT_GT(CountPixels(shot, colour), 0);
        EXPECT_GT(CountPixels(shot, QColor(221, 221, 221)), 0);
    }
}

TEST_F(RichEditTest, ReadOnlyRefusesTypingButSelectsAndCopies) {
    Box->LoadRichText("{\\rtf1 fixed text}");
    Box->SetReadOnly(true);
    ShowActive(Form.get());
    FocusOn(Form.get(), Box);
    QTextEdit* edit = EditOf(Box);
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->toPlainText(), "fixed text");
    EXPECT_EQ(Joined(*Box), "fixed text");

    QApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "fixed ");
}

namespace {
struct KeyCase {
    const char* Name;
    bool ReadOnly;
    Qt::Key Key;
    int StartClicks;
    int Blocks; // of the shown text afterwards
};
} // namespace

class RichEditKeys : public RichEditTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RichEditKeys, ReachTheFormsButtonsUnlessTheTextTakesThem) {
    const KeyCase& c = GetParam();
    Box->SetText(QStringLiteral("one line"));
    Box->SetReadOnly(c.ReadOnly);
    Press(c.Key);
    EXPECT_EQ(StartClicks, c.StartClicks);
    EXPECT_EQ(Shown().blockCount(), c.Blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RichEditKeys,
    ::testing::Values(KeyCase{"EnterInReadOnlyTextPressesTheDefault", true, Qt::Key_Return, 1, 1},
                      KeyCase{"EscInReadOnlyTextPressesTheCancel", true, Qt::Key_Escape, 1, 1},
                      KeyCase{"EnterInEditableTextIsANewLine", false, Qt::Key_Return, 0, 2},
                      KeyCase{"EscInEditableTextPressesTheCancel", false, Qt::Key_Escape, 1, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.Name; });

TEST_F(RichEditTest, BadRichTextThrowsWithItsPositionAndKeepsTheShownText) {
    Box->LoadRichText("{\\rtf1 {\\b old} text}");
    // The text is read up to the second closing brace, at byte 16, which has no opening one.
    EXPECT_THAT(ErrorOf([&] { Box->LoadRichText("{\\rtf1 new text}}"); }),
                ::testing::HasSubstr("at byte 16"));
    EXPECT_THROW(Box->LoadRichText("{\\rtf1 new text}}"), EParserError);
    EXPECT_EQ(BlockTexts(Shown()), QStringList{QStringLiteral("old text")});
    EXPECT_EQ(Shown().begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(Joined(*Box), "old text");
}

TEST_F(RichEditTest, LinesSetFromCodeShowAsPlainTextInTheControlsFont) {
    Box->Font()->SetName(QStringLiteral("Tahoma"));
    Box->LoadRichText("{\\rtf1{\\fonttbl{\\f0 Verdana;}}\\f0\\fs40\\b bold and big}");
    Box->SetText(QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(BlockTexts(Shown()),
              (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    for (const QTextFragment& fragment : Fragments(Shown())) {
        const QFont font = fragment.charFormat().font().resolve(Shown().defaultFont());
        EXPECT_NE(font.weight(), QFont::Bold);
        // Tahoma as the platform maps it to an installed font.
        EXPECT_EQ(font.family(), EditOf(Box)->font().family());
        EXPECT_NE(font.family(), "Verdana");
        EXPECT_NE(font.pointSizeF(), 20);
    }
}

TEST_F(RichEditTest, TheUsersEditsReachLines) {
    Box->LoadRichText("{\\rtf1 ab}");
    ShowActive(Form.get());
    FocusOn(Form.get(), Box);
    QTextEdit* edit = EditOf(Box);
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("cd"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("ef"));
    EXPECT_EQ(Joined(*Box), "abcd|ef");
    // The edit was not pushed back into the window: the caret stayed where the typing was.
    EXPECT_EQ(edit->textCursor().position(), 7);
}

TEST_F(RichEditTest, RepeatedLoadsLeaveOneDocumentInTheWidget) {
    for (int i = 0; i < 3; ++i) {
        Box->LoadRichText(HelpRtf(i % 2 == 1));
    }
    Box->SetText(QStringLiteral("plain"));
    const QList<QTextDocument*> documents =
        EditOf(Box)->findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(documents.size(), 1);
    EXPECT_EQ(EditOf(Box)->toPlainText(), "plain");
}

TEST_F(RichEditTest, FontsNamedInsideTheRichTextAreDrawnInTheirSubstitutes) {
    Box->LoadRichText("{\\rtf1{\\fonttbl{\\f0 Tahoma;}}\\f0 text}");
    const QFont named = Fragments(Shown()).front().charFormat().font();
    // The document keeps the name; what draws it is Tahoma itself or the stand-in of the
    // same width that the set-up installs (the system's own matching would pick another).
    EXPECT_EQ(named.family(), "Tahoma");
    const QString expected = QFontDatabase::hasFamily(QStringLiteral("Tahoma"))
                                 ? QStringLiteral("Tahoma")
                                 : QStringLiteral("Liberation Sans");
    EXPECT_EQ(QFontInfo(named).family(), expected);
}
