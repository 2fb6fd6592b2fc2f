// A new picture asks the active form to realize its palette: when the board image is visible,
// its picture's graphic has a palette whose modified flag is set, and the form is active and
// showing, WM_QUERYNEWPALETTE is posted to the form (sent at once while the board paints) and
// the flag cleared. A graphic without a palette only has its flag cleared; in every other case
// nothing happens and the flag stays.

#include "BackendProbe.h"
#include "TBoardImage.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "graphics/TGraphic.h"
#include "graphics/TPicture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A 10 by 10 graphic with the palette handle it is given (0: none). One that changes while it
// is drawn sets its palette-modified flag then, once, as a picture whose palette changes does.
class PaletteGraphic : public TGraphic {
public:
    explicit PaletteGraphic(HPALETTE Handle, bool ChangeWhileDrawn = false)
        : FHandle(Handle), FChangeWhileDrawn(ChangeWhileDrawn) {}
    int Width() const override { return 10; }
    int Height() const override { return 10; }
    void Draw(TCanvas& /*ACanvas*/, const TRect& /*Rect*/) override {
        if (FChangeWhileDrawn) {
            FChangeWhileDrawn = false;
            SetPaletteModified(true);
            Changed();
        }
    }
    void ReadData(const QByteArray& /*Data*/) override {}
    std::unique_ptr<TGraphic> Clone() const override {
        auto copy = std::make_unique<PaletteGraphic>(FHandle, FChangeWhileDrawn);
        copy->CopyStateFrom(*this);
        return copy;
    }
    HPALETTE Palette() const override { return FHandle; }

private:
    HPALETTE FHandle;
    bool FChangeWhileDrawn;
};

// A form that counts the palette queries it receives.
class QueryCountingForm : public TForm {
public:
    using TForm::TForm;
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_QUERYNEWPALETTE) {
            ++Queries;
        }
        TForm::WndProc(Message);
    }
    int Queries = 0;
};

struct PaletteCase {
    const char* Name;
    bool BoardVisible;
    bool FormActive;
    HPALETTE Palette;
    bool FlagSet;
    int Queries;    // posted to the form
    bool FlagAfter; // the graphic's flag once the picture is in
};

class BoardImagePaletteTest : public ::testing::Test {
protected:
    BoardImagePaletteTest() {
        Form = std::make_unique<QueryCountingForm>(nullptr);
        Form->SetBounds(0, 0, 300, 200);
        Board = new TBoardImage(Form.get());
        Board->SetParent(Form.get());
    }

    // Shows the form, and another one above it when the form is not to be the active one.
    void ShowForm(bool Active) {
        Form->Show();
        BackendProbe::Window(Form.get())->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return Form->Active(); }));
        if (!Active) {
            Other = std::make_unique<TForm>(nullptr);
            Other->SetBounds(400, 0, 100, 100);
            Other->Show();
            BackendProbe::Window(Other.get())->activateWindow();
            ASSERT_TRUE(WaitUntil([&] { return !Form->Active(); }));
        }
    }

    std::unique_ptr<QueryCountingForm> Form;
    TBoardImage* Board; // owned by Form
    std::unique_ptr<TForm> Other;
};

class BoardImagePalette : public BoardImagePaletteTest,
                          public ::testing::WithParamInterface<PaletteCase> {};

using BoardImagePaletteInPaint = BoardImagePaletteTest;

} // namespace

TEST_P(BoardImagePalette, IsRealizedOnlyForAVisibleBoardOnTheActiveForm) {
    const PaletteCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowForm(c.FormActive));
    Board->SetVisible(c.BoardVisible);
    TPicture source;
    auto graphic = std::make_unique<PaletteGraphic>(c.Palette);
    graphic->SetPaletteModified(c.FlagSet);
    source.SetGraphic(std::move(graphic));
    Board->SetPicture(&source);
    // The query is posted: it arrives once the events waiting are handled.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->Queries, c.Queries);
    ASSERT_NE(Board->Picture()->Graphic(), nullptr);
    EXPECT_EQ(Board->Picture()->Graphic()->PaletteModified(), c.FlagAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardImagePalette,
    ::testing::Values(PaletteCase{"Realized", true, true, 7, true, 1, false},
                      PaletteCase{"FlagNotSet", true, true, 7, false, 0, false},
                      PaletteCase{"NoPalette", true, true, 0, true, 0, false},
                      PaletteCase{"BoardHidden", false, true, 7, true, 0, true},
                      PaletteCase{"FormNotActive", true, false, 7, true, 0, true}),
    [](const ::testing::TestParamInfo<PaletteCase>& info) { return info.param.Name; });

// While the board paints, the query is sent at once, not posted: the form has it when the paint
// is over, and gets no second one later.
TEST_F(BoardImagePaletteInPaint, IsSentAtOnce) {
    ASSERT_NO_FATAL_FAILURE(ShowForm(true));
    TPicture source;
    source.SetGraphic(std::make_unique<PaletteGraphic>(7, true));
    Board->SetPicture(&source);
    ASSERT_EQ(Form->Queries, 0);
    BackendProbe::Grab(Board);
    EXPECT_EQ(Form->Queries, 1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->Queries, 1);
    EXPECT_FALSE(Board->Picture()->Graphic()->PaletteModified());
}
