#include "BackendProbe.h"
#include "TApplication.h"
#include "TJPEGImage.h"
#include "TScreen.h"
#include "TestSupport.h"
#include "template.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>


TEST(MainForm, IsBuiltFromItsStoredLayout) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    EXPECT_EQ(form->Name(), "MainForm");
    EXPECT_EQ(form->Caption(), "Setup");
    EXPECT_EQ(form->BoundsRect(), Bounds(304, 76, 928, 818));
    EXPECT_EQ(form->Align(), alClient);
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_EQ(form->Color(), clWhite);
    EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(form->Font()->Size(), 8);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->TextHeight(), 13);
    EXPECT_FALSE(form->OldCreateOrder());
    EXPECT_EQ(form->Menu(), form->MainMenu1);

    ASSERT_NE(form->MainMenu1, nullptr);
    EXPECT_EQ(Captions(form->MainMenu1->Items()), QStringList({"&File", "&Help"}));
    EXPECT_EQ(Captions(form->File1), QStringList({"&Exit"}));
    EXPECT_EQ(Captions(form->Help1),
              QStringList({"H&ow to use this program", "&Technical Support"}));
    EXPECT_EQ(form->Exit2->Parent(), form->File1);
    EXPECT_EQ(form->Howtousethisprogram1->Parent(), form->Help1);
    EXPECT_EQ(form->TechnicalSupport1->Parent(), form->Help1);
}

TEST(MainForm, CarriesTheBoardPhotographAsItsFirstChild) {
    const auto form = std::make_unique<TMainForm>(nullptr);
    TBoardImage* board = form->BoardImage1;
    ASSERT_NE(board, nullptr);
    ASSERT_GE(form->ControlCount(), 1);
    EXPECT_EQ(form->Controls(0), board);
    EXPECT_EQ(board->BoundsRect(), Bounds(150, 98, 600, 484));
    EXPECT_EQ(board->Picture()->Graphic()->ClassName(), "TJPEGImage");
    EXPECT_EQ(board->Picture()->Width(), 600);
    EXPECT_EQ(board->Picture()->Height(), 484);
    EXPECT_EQ(board->Menu(), form->MainMenu1);
    EXPECT_TRUE(board->AutoSize());
    EXPECT_TRUE(board->CenterOnForm());
    EXPECT_TRUE(board->Scale());
    EXPECT_FALSE(board->Center());
    EXPECT_FALSE(board->Stretch());
    EXPECT_FALSE(board->Transparent());
    EXPECT_TRUE(board->Opaque());
}

TEST(MainForm, ShowsMaximisedWithThePhotographCentredOnItsOuterSize) {
    auto form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    ProcessEvents();
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_EQ(form->ClientWidth(), Screen->Width());
    BackendProbe::Widget(form->BoardImage1)->repaint();
    EXPECT_EQ(form->BoardImage1->LayoutLeft(), 150);
    EXPECT_EQ(form->BoardImage1->LayoutTop(), 98);
    EXPECT_EQ(form->BoardImage1->Left(), Div(form->Width() - 600, 2));
    EXPECT_EQ(form->BoardImage1->Top(), Div(form->Height() - 484, 2));
    form->Hide();
}

TEST(MainForm, ScreenShowsThePhotographWhereItCentredItself) {
    auto form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    ProcessEvents();
    const TBoardImage* board = form->BoardImage1;
    const QImage photo = static_cast<TJPEGImage*>(board->Picture()->Graphic())->Image();
    const QPoint origin = board->ClientToScreen(QPoint(0, 0));
    const auto screenShot = [] {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    };
    // Painting settles within a few passes; a photograph left at its layout place never does.
    WaitUntil(
        [&] { return screenShot().pixel(origin + QPoint(599, 483)) == photo.pixel(599, 483); });
    const QImage screen = screenShot();
    for (const QPoint p : {QPoint(0, 0), QPoint(300, 242), QPoint(599, 483), QPoint(450, 100)}) {
        EXPECT_EQ(screen.pixel(origin + p), photo.pixel(p)) << p.x() << "," << p.y();
    }
    form->Hide();
}
