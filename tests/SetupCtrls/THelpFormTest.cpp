// The help window as the setup supporter builds it: its controls, its size after the fit and
// the enlargement for the screen, the help text it shows, where it opens, and its Start
// button with Enter and Esc.

#include "THelpForm.h"
#include "BackendProbe.h"
#include "CardPageForm.h"
#include "HelpText.h"
#include "SetupCtrlsTypes.h"
#include "TBoardImage.h"
#include "TestSupport.h"
#include "controls/TCustomPanel.h"
#include "system/TScreen.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

const TAnchors kAllSides = TAnchors(akLeft) | akTop | akRight | akBottom;

// A board image that notes the WM_SHOWFIRST messages it gets.
class RecordingBoard : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_SHOWFIRST) {
            ++ShowFirst;
            Parameters = {Message.WParam, Message.LParam};
        }
        TBoardImage::WndProc(Message);
    }
    int ShowFirst = 0;
    std::pair<std::intptr_t, std::intptr_t> Parameters{-1, -1};
};

// The hub board's supporter (no card list) on a page that is the main window, built for a
// screen of the given size.
class HelpFormTest : public ::testing::Test {
protected:
    ~HelpFormTest() override { Screen->SetSizeForTesting(std::nullopt); }

    THelpForm& Build(QSize ScreenSize = QSize(800, 600)) {
        Screen->SetSizeForTesting(ScreenSize);
        Page->SetSup->OnGetCardString = nullptr;
        Page->SetSup->BuildWindows();
        return *Page->SetSup->HelpForm;
    }
    void ShowActive(TForm& Form) {
        Form.Show();
        QWidget* window = BackendProbe::Window(&Form);
        if (!WaitUntil([&] { return window->isActiveWindow(); }, 500)) {
            window->activateWindow();
            ASSERT_TRUE(WaitUntil([&] { return window->isActiveWindow(); }));
        }
    }

    std::unique_ptr<TCardPageForm> Page = std::make_unique<TCardPageForm>();
};

} // namespace

TEST_F(HelpFormTest, IsAStayOnTopWindowOfTheMainWindowCentredOnItAndHidden) {
    THelpForm& help = Build();
    EXPECT_EQ(help.Name(), "HelpForm");
    EXPECT_EQ(help.Caption(), "Instructions for Settings utility");
    EXPECT_EQ(help.Owner(), Page.get());
    EXPECT_EQ(help.Parent(), nullptr);
    EXPECT_EQ(help.FormStyle(), fsStayOnTop);
    EXPECT_EQ(help.Position(), poMainFormCenter);
    EXPECT_EQ(help.BorderStyle(), bsSizeable);
    EXPECT_EQ(help.Color(), clBtnFace);
    EXPECT_EQ(help.Font()->Name(), "MS Sans Serif");
    EXPECT_FALSE(help.Visible());
    EXPECT_EQ(help.ControlCount(), 3);
}

TEST_F(HelpFormTest, HoldsTheTitleTheTextAndTheStartButton) {
    THelpForm& help = Build();
    const TLabel* label = help.HelpLabel;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name(), "HelpLabel");
    EXPECT_EQ(label->Parent(), &help);
    EXPECT_EQ(label->Owner(), &help);
    EXPECT_EQ(label->Caption(), "How to use this program");
    EXPECT_EQ(label->Align(), alTop);
    EXPECT_EQ(label->Alignment(), taCenter);
    EXPECT_TRUE(label->AutoSize());
    EXPECT_EQ(label->Font()->Name(), "Verdana");
    EXPECT_EQ(label->Font()->Size(), 12);
    EXPECT_EQ(label->Font()->Style(), TFontStyles(fsBold));
    EXPECT_EQ(label->BoundsRect().TopLeft(), TPoint(0, 0));
    EXPECT_EQ(label->Width(), 305);
    // Its height follows the text: taller than the 16-pixel letters, shorter than the gap
    // above the text box.
    EXPECT_GT(label->Height(), 16);
    EXPECT_LE(label->Height(), 24);

    const TRichEdit* rich = help.HelpRich;
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->Name(), "HelpRich");
    EXPECT_EQ(rich->Parent(), &help);
    EXPECT_EQ(rich->BoundsRect(), Bounds(0, 24, 305, 73));
    EXPECT_TRUE(rich->ReadOnly());
    EXPECT_EQ(rich->ScrollBars(), ssVertical);
    EXPECT_EQ(rich->Color(), 0xDDDDDD);
    EXPECT_EQ(rich->Anchors(), kAllSides);

    const TButton* start = help.StartButton;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Name(), "StartButton");
    EXPECT_EQ(start->Parent(), &help);
    EXPECT_EQ(start->Caption(), "Start");
    EXPECT_EQ(start->BoundsRect(), Bounds(66, 105, 173, 25));
    EXPECT_TRUE(start->Default());
    EXPECT_TRUE(start->Cancel());
    EXPECT_EQ(start->TabOrder(), 0);
    EXPECT_EQ(start->Anchors(), TAnchors(akBottom));
}

TEST_F(HelpFormTest, TheClientAreaFitsTheControlsAndGrowsWithLargeScreens) {
    struct Case {
        const char* Name;
        QSize Screen;
        int ClientWidth;
        int ClientHeight;
        int StartLeft;
    };
    // The scale is the smaller of height / 450 and width / 800, at least 1; the client size
    // 305 x 138 scaled and rounded, halves to even; the button centred by its anchors.
    const Case cases[] = {
        {"Small640x480", {640, 480}, 305, 138, 66},
        {"Base800x600", {800, 600}, 305, 138, 66},
        {"Scale1_28", {1024, 768}, 390, 177, 108},
        {"Scale1_6", {1280, 1024}, 488, 221, 157},
        {"Scale2_4", {1920, 1080}, 732, 331, 279},
        // 1.3 from the height: 396.5 rounds to the even 396, 179.4 to 179.
        {"HalfToEven", {1280, 585}, 396, 179, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Page.reset();
        Page = std::make_unique<TCardPageForm>();
        THelpForm& help = Build(c.Screen);
        EXPECT_EQ(help.ClientWidth(), c.ClientWidth);
        EXPECT_EQ(help.ClientHeight(), c.ClientHeight);
        // The text box keeps its distance to all four edges: 24 above, 41 below.
        EXPECT_EQ(help.HelpRich->BoundsRect(),
                  Bounds(0, 24, c.ClientWidth, c.ClientHeight - 24 - 41));
        // The button keeps 8 pixels below it.
        EXPECT_EQ(help.StartButton->BoundsRect(),
                  Bounds(c.StartLeft, c.ClientHeight - 33, 173, 25));
        EXPECT_EQ(help.HelpLabel->Width(), c.ClientWidth);
    }
}

TEST_F(HelpFormTest, ShowsTheHubHelpTextWithItsTitleInSixteenPointBold) {
    THelpForm& help = Build();
    EXPECT_EQ(help.HelpRich->Lines()->Strings(), HelpParagraphs());
    QTextDocument* document = BackendProbe::Document(help.HelpRich);
    const QTextBlock title = document->begin();
    ASSERT_TRUE(title.isValid());
    EXPECT_EQ(title.text(), "TORVEN KP4-SS-30 Settings Program");
    const QTextCharFormat format = title.begin().fragment().charFormat();
    EXPECT_EQ(format.font().family(), "Verdana");
    EXPECT_EQ(format.fontPointSize(), 16);
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(format.foreground().color(), QColor(64, 64, 64));
    const QTextBlock body = title.next().next();
    EXPECT_EQ(body.begin().fragment().charFormat().fontPointSize(), 12);
}

TEST_F(HelpFormTest, OpensCentredOnTheMainWindowAndLaterWhereItWas) {
    THelpForm& help = Build(QSize(1280, 1024));
    ASSERT_EQ(Page->BoundsRect(), Bounds(100, 50, 900, 700));
    help.Show();
    // 496 x 248 outside (client 488 x 221 and the sizeable frame) in the middle of 900 x 700.
    EXPECT_EQ(help.BoundsRect(), Bounds(302, 276, 496, 248));
    help.SetBounds(40, 30, 600, 300);
    help.Close();
    EXPECT_FALSE(help.Visible());
    help.Show();
    EXPECT_EQ(help.BoundsRect(), Bounds(40, 30, 600, 300));
    EXPECT_EQ(help.HelpRich->Lines()->Strings(), HelpParagraphs());
}

TEST_F(HelpFormTest, StartHidesTheWindowAndOpensTheFirstBoardImagesFirstPopup) {
    auto* panel = new TCustomPanel(Page.get());
    panel->SetParent(Page.get());
    auto* first = new RecordingBoard(Page.get());
    first->SetParent(Page.get());
    auto* second = new RecordingBoard(Page.get());
    second->SetParent(Page.get());
    THelpForm& help = Build();
    help.Show();
    help.StartButton->Click();
    EXPECT_FALSE(help.Visible());
    EXPECT_EQ(first->ShowFirst, 1);
    // Not a relayed message: the First circle's group lights as a whole.
    EXPECT_EQ(first->Parameters, std::make_pair(std::intptr_t{0}, std::intptr_t{0}));
    EXPECT_EQ(second->ShowFirst, 0);
}

TEST(HelpFormMessage, ShowFirstIsTheUsersMessage162) {
    EXPECT_EQ(WM_SHOWFIRST, 0x04A2U);
}

TEST_F(HelpFormTest, WithoutABoardImageStartOnlyHidesTheWindow) {
    THelpForm& help = Build();
    help.Show();
    help.StartButton->Click();
    EXPECT_FALSE(help.Visible());
}

// The help window can outlive the main window's registration (the program is closing).
TEST_F(HelpFormTest, WithoutAMainWindowStartOnlyHidesTheWindow) {
    auto* board = new RecordingBoard(Page.get());
    board->SetParent(Page.get());
    THelpForm& help = Build();
    help.Show();
    Application->SetMainFormForTesting(nullptr);
    help.StartButton->Click();
    EXPECT_FALSE(help.Visible());
    EXPECT_EQ(board->ShowFirst, 0);
}

TEST_F(HelpFormTest, EnterAndEscPressStart) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Esc");
        // A window of its own each time: a hidden window is not reliably activated again here.
        Page.reset();
        Page = std::make_unique<TCardPageForm>();
        auto* board = new RecordingBoard(Page.get());
        board->SetParent(Page.get());
        THelpForm& help = Build();
        ShowActive(help);
        // From the text box, which does not take either key itself.
        help.HelpRich->SetFocus();
        ASSERT_TRUE(WaitUntil([&] {
            return BackendProbe::FocusWidget(&help) == BackendProbe::Widget(help.HelpRich);
        }));
        QTest::keyClick(BackendProbe::FocusWidget(&help), key);
        EXPECT_FALSE(help.Visible());
        EXPECT_EQ(board->ShowFirst, 1);
    }
}
