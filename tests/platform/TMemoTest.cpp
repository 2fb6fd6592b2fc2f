/*
 * Tests TMemo through the Qt plain-text edit that backs it, checking that its properties, its
 * Lines list and the widget's text stay in step in both directions. BackendProbe reaches the
 * backing widget and window. The MemoTest fixture owns a shown form with one memo, and
 * table-driven suites reuse it for scroll bars or run alone for line breaks. Tests that send keys
 * must first make the form active and the memo focused, which Type does before typing.
 */
#include "controls/TMemo.h"
#include "BackendProbe.h"
#include "TestForm.h"
#include "TestSupport.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// qobject_cast yields null if the backing widget is not a QPlainTextEdit, so callers that
// dereference the result rely on that backend.
QPlainTextEdit* EditOf(TMemo* Memo) {
    return qobject_cast<QPlainTextEdit*>(BackendProbe::Widget(Memo));
}

// Joins Lines with '|' so a whole list compares as one string: "a", "", "b" gives "a||b", and an
// empty list gives "".
std::string Joined(const TMemo& Memo) {
    return Memo.Lines()->Strings().join(u'|').toStdString();
}

void ShowActive(TForm* Form) {
    Form->Show();
    QWidget* window = BackendProbe::Window(Form);
    // Waits 500 for the form to become active on its own; only if it does not is activation
    // requested, followed by a second wait with WaitUntil's default timeout.
    if (!WaitUntil([&] { return window->isActiveWindow(); }, 500)) {
        window->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
    }
}

// A shown form with one memo on it.
class MemoTest : public ::testing::Test {
protected:
    // The form has no owner and lives in the unique_ptr; the memo is created with Form as owner
    // and also needs SetParent to be placed on it.
    MemoTest() : Form(std::make_unique<TForm>(nullptr)) {
        Form->SetBounds(100, 100, 400, 300);
        Memo = new TMemo(Form.get());
        Memo->SetParent(Form.get());
        Memo->SetBounds(8, 8, 200, 100);
    }
    // Hides the form before the unique_ptr destroys it and, with it, the memo.
    ~MemoTest() override { Form->Hide(); }

    // Keys reach the edit only when its window is active and it holds focus; Ctrl+End then puts
    // the caret after the existing text so the keys append.
    void Type(const QString& Keys) {
        ShowActive(Form.get());
        Memo->SetFocus();
        ASSERT_TRUE(WaitUntil([&] { return EditOf(Memo)->hasFocus(); }));
        QTest::keyClick(EditOf(Memo), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(EditOf(Memo), Keys);
    }

    std::unique_ptr<TForm> Form;
    TMemo* Memo; // owned by Form
};

} // namespace

// Checks a memo built without a parent and never shown, so these values come from construction
// alone.
TEST(TMemo, DefaultsAreTheClassicOnes) {
    TMemo memo(nullptr);
    EXPECT_EQ(memo.Width(), 185);
    EXPECT_EQ(memo.Height(), 89);
    EXPECT_TRUE(memo.TabStop());
    EXPECT_TRUE(memo.WordWrap());
    EXPECT_EQ(memo.ScrollBars(), ssNone);
    EXPECT_FALSE(memo.ReadOnly());
    EXPECT_EQ(memo.Color(), clWindow);
    EXPECT_EQ(memo.Align(), alNone);
    EXPECT_EQ(memo.Lines()->Count(), 0);
    QPlainTextEdit* edit = EditOf(&memo);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    // Tab moves on to the next control instead of typing a tab.
    EXPECT_TRUE(edit->tabChangesFocus());
}

// A memo created at run time shows its name as its text; once Lines is cleared, a later rename
// leaves it empty.
TEST(TMemo, NamedAtRunTimeItShowsItsNameUntilCleared) {
    TMemo memo(nullptr);
    memo.SetName(QStringLiteral("StatusMemo"));
    EXPECT_EQ(Joined(memo), "StatusMemo");
    EXPECT_EQ(EditOf(&memo)->toPlainText(), "StatusMemo");
    memo.Lines()->Clear();
    memo.SetName(QStringLiteral("OtherMemo"));
    EXPECT_EQ(memo.Lines()->Count(), 0);
    EXPECT_TRUE(EditOf(&memo)->toPlainText().isEmpty());
}

namespace {

// Memo1 sets each published property away from its default, while Memo2 sets only alignment,
// height and parent colour, so the test can tell loaded values from defaults.
const char* const kMemoLayout = R"(object TestForm1: TTestForm
  Width = 400
  Height = 300
  object Memo1: TMemo
    Left = 8
    Top = 16
    Width = 305
    Height = 89
    Lines.Strings = (
      'There are several ways'
      ''
      'to get help.')
    ReadOnly = True
    ScrollBars = ssVertical
    WordWrap = False
    Color = clYellow
    Font.Height = -12
    Font.Color = clRed
    ParentFont = False
    Anchors = [akLeft, akTop, akRight, akBottom]
    Constraints.MinHeight = 40
    TabOrder = 2
    TabStop = False
  end
  object Memo2: TMemo
    Align = alBottom
    Height = 50
    ParentColor = True
  end
end
)";

} // namespace

TEST(TMemo, LoadsEveryPublishedPropertyFromALayout) {
    TTestForm form;
    form.LoadLayout(QString::fromUtf8(kMemoLayout));
    auto* memo = qobject_cast<TMemo*>(form.FindComponent(QStringLiteral("Memo1")));
    auto* bottom = qobject_cast<TMemo*>(form.FindComponent(QStringLiteral("Memo2")));
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(bottom, nullptr);

    EXPECT_EQ(memo->BoundsRect(), Bounds(8, 16, 305, 89));
    EXPECT_EQ(Joined(*memo), "There are several ways||to get help.");
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->ScrollBars(), ssVertical);
    EXPECT_FALSE(memo->WordWrap());
    EXPECT_EQ(memo->Color(), clYellow);
    EXPECT_EQ(memo->Font()->Height(), -12);
    EXPECT_EQ(memo->Anchors(), TAnchors(akLeft) | akTop | akRight | akBottom);
    EXPECT_EQ(memo->Constraints()->MinHeight(), 40);
    EXPECT_EQ(memo->TabOrder(), 2);
    EXPECT_FALSE(memo->TabStop());

    QPlainTextEdit* edit = EditOf(memo);
    EXPECT_EQ(edit->toPlainText(), "There are several ways\n\nto get help.");
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(edit->geometry(), QRect(8, 16, 305, 89));
    // clYellow arrives as the base colour (255, 255, 0) and Font.Color clRed as the text colour.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Font.Height -12 arrives as a pixel size of 12.
    EXPECT_EQ(edit->font().pixelSize(), 12);
    // TabStop False gives ClickFocus rather than the default StrongFocus: a click still focuses
    // the memo, Tab passes it by.
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);

    // A stored memo without lines stays empty rather than showing its name; aligned to the
    // bottom it spans the client area's width (400 - 8) above its lower edge (300 - 27).
    EXPECT_EQ(bottom->Lines()->Count(), 0);
    EXPECT_TRUE(EditOf(bottom)->toPlainText().isEmpty());
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 223, 392, 50));
    EXPECT_EQ(bottom->Color(), form.Color());
}

// Each Add on Lines shows at once, the lines joined by '\n' in the widget.
TEST_F(MemoTest, LinesSetFromCodeShowInTheWindow) {
    Memo->Lines()->Add(QStringLiteral("first"));
    Memo->Lines()->Add(QStringLiteral("second"));
    EXPECT_EQ(EditOf(Memo)->toPlainText(), "first\nsecond");

    TStrings other;
    other.SetStrings({QStringLiteral("copied")});
    // SetLines copies the strings as they are at the call, so the Add on other afterwards reaches
    // neither Lines nor the widget.
    Memo->SetLines(&other);
    other.Add(QStringLiteral("not copied"));
    EXPECT_EQ(Joined(*Memo), "copied");
    EXPECT_EQ(EditOf(Memo)->toPlainText(), "copied");
}

// One row of the line-break table: Name becomes the test's name, Text is given to SetText.
struct TextCase {
    const char* Name;
    const char* Text;
    const char* Lines; // joined with '|'
};

class MemoText : public ::testing::TestWithParam<TextCase> {};

// SetText splits at CRLF, LF or lone CR; one trailing break adds no line, two add a single empty
// one, so "a\r\n\r\n" gives "a|". The widget shows the same lines with '\n' between them.
TEST_P(MemoText, SplitsAtEveryKindOfLineBreak) {
    const TextCase& c = GetParam();
    TMemo memo(nullptr);
    memo.SetText(QString::fromUtf8(c.Text));
    EXPECT_EQ(Joined(memo), c.Lines);
    EXPECT_EQ(EditOf(&memo)->toPlainText(), QString::fromUtf8(c.Lines).replace(u'|', u'\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemoText,
    ::testing::Values(TextCase{"CrLfBetweenParagraphs", "one\r\n\r\ntwo", "one||two"},
                      TextCase{"LoneLf", "a\nb", "a|b"}, TextCase{"LoneCr", "a\rb", "a|b"},
                      TextCase{"TrailingBreakAddsNoLine", "a\r\n", "a"},
                      TextCase{"TwoTrailingBreaksAddOneEmptyLine", "a\r\n\r\n", "a|"},
                      TextCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.Name; });

// Starting from "ab", typing "cd", Return and "ef" gives "abcd\nef": 4 + 1 + 2 = 7 characters, so
// a caret at 7 sits at the end of the typing.
TEST_F(MemoTest, TheUsersEditsReachLines) {
    Memo->Lines()->Add(QStringLiteral("ab"));
    Type(QStringLiteral("cd"));
    QTest::keyClick(EditOf(Memo), Qt::Key_Return);
    QTest::keyClicks(EditOf(Memo), QStringLiteral("ef"));
    EXPECT_EQ(Joined(*Memo), "abcd|ef");
    EXPECT_EQ(EditOf(Memo)->toPlainText(), "abcd\nef");
    // The edit was not pushed back into the window: the caret stayed where the typing was.
    EXPECT_EQ(EditOf(Memo)->textCursor().position(), 7);
}

// Neither characters, Return nor Backspace change Lines or the widget text while ReadOnly is set.
TEST_F(MemoTest, ReadOnlyRefusesTyping) {
    Memo->Lines()->Add(QStringLiteral("fixed"));
    Memo->SetReadOnly(true);
    Type(QStringLiteral("xyz"));
    QTest::keyClick(EditOf(Memo), Qt::Key_Return);
    QTest::keyClick(EditOf(Memo), Qt::Key_Backspace);
    EXPECT_EQ(Joined(*Memo), "fixed");
    EXPECT_EQ(EditOf(Memo)->toPlainText(), "fixed");
}

struct ScrollCase {
    const char* Name;
    TScrollStyle Style;
    bool Horizontal;
    bool Vertical;
};

// Joins the shown-form fixture with a ScrollCase parameter.
class MemoScrollBars : public MemoTest, public ::testing::WithParamInterface<ScrollCase> {};

// Even a short text shows the bars the style asks for, and no others.
TEST_P(MemoScrollBars, ShowTheBarsTheStyleNames) {
    const ScrollCase& c = GetParam();
    Memo->Lines()->Add(QStringLiteral("short"));
    Memo->SetScrollBars(c.Style);
    ShowActive(Form.get());
    QPlainTextEdit* edit = EditOf(Memo);
    // isVisibleTo(edit) asks whether each bar is shown within the edit itself.
    EXPECT_EQ(edit->horizontalScrollBar()->isVisibleTo(edit), c.Horizontal);
    EXPECT_EQ(edit->verticalScrollBar()->isVisibleTo(edit), c.Vertical);
}

INSTANTIATE_TEST_SUITE_P(Table, MemoScrollBars,
                         ::testing::Values(ScrollCase{"None", ssNone, false, false},
                                           ScrollCase{"Horizontal", ssHorizontal, true, false},
                                           ScrollCase{"Vertical", ssVertical, false, true},
                                           ScrollCase{"Both", ssBoth, true, true}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                             return info.param.Name;
                         });

TEST_F(MemoTest, WordWrapBreaksALongLineAtTheBoxWidth) {
    // Two runs of 60 characters with one space between cannot fit a 200 wide box, so with wrapping
    // on the first block breaks into at least two lines.
    Memo->SetText(QString(60, u'w') + u' ' + QString(60, u'w'));
    ShowActive(Form.get());
    const auto linesOfFirstBlock = [&] {
        QPlainTextEdit* edit = EditOf(Memo);
        // Repainting forces the layout to be brought up to date before its line count is read.
        edit->viewport()->repaint();
        return edit->document()->firstBlock().layout()->lineCount();
    };
    EXPECT_GE(linesOfFirstBlock(), 2);
    Memo->SetWordWrap(false);
    EXPECT_EQ(linesOfFirstBlock(), 1);
}

// The form grows by 30 in width (400 to 430) and 20 in height (300 to 320), so a memo anchored on
// all four sides keeps its left and top at 8 and grows from 200 x 100 to 230 x 120.
TEST_F(MemoTest, AnchoredToAllSidesItGrowsWithTheForm) {
    Memo->SetAnchors(TAnchors(akLeft) | akTop | akRight | akBottom);
    Form->SetBounds(100, 100, 430, 320);
    EXPECT_EQ(Memo->BoundsRect(), Bounds(8, 8, 230, 120));
    EXPECT_EQ(EditOf(Memo)->geometry(), QRect(8, 8, 230, 120));
}

// Text given before the memo shows is laid out for the memo's own size, as text given after,
// and at once: a long line wraps into as many lines either way, beside a scroll bar or not.
TEST(TMemo, TextGivenBeforeItShowsWrapsAtItsOwnWidth) {
    // "wrapping words " repeated 40 times is one 600-character block; each scroll style gets a
    // fresh form with two memos of equal width, one given the text before the form shows and one
    // after.
    const QString text = QStringLiteral("wrapping words ").repeated(40);
    for (const TScrollStyle bars : {ssNone, ssVertical}) {
        SCOPED_TRACE(bars == ssNone ? "no scroll bar" : "a vertical scroll bar");
        TForm form(nullptr);
        form.SetBounds(100, 100, 400, 300);
        auto* before = new TMemo(&form);
        auto* after = new TMemo(&form);
        for (TMemo* memo : {before, after}) {
            memo->SetParent(&form);
            memo->SetScrollBars(bars);
        }
        before->SetBounds(8, 8, 200, 100);
        after->SetBounds(8, 120, 200, 100);
        before->SetText(text);
        // Read right after SetText, before the form shows, to catch whether the first layout
        // already used the memo's own width.
        const int atSetText = EditOf(before)->document()->firstBlock().layout()->lineCount();
        form.Show();
        ProcessEvents();
        after->SetText(text);
        // Lets the form handle pending events so the later memo's layout is finished before its
        // line count is read.
        ProcessEvents();
        const int wrapped = EditOf(after)->document()->firstBlock().layout()->lineCount();
        EXPECT_GT(wrapped, 3);
        EXPECT_EQ(EditOf(before)->document()->firstBlock().layout()->lineCount(), wrapped);
        // Laid out once: already at the memo's own width when it was given.
        EXPECT_EQ(atSetText, wrapped);
        // Equal viewport widths show that both memos wrapped within the same room, with or without
        // the scroll bar.
        EXPECT_EQ(EditOf(before)->viewport()->width(), EditOf(after)->viewport()->width());
        form.Hide();
    }
}
