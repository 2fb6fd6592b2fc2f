// The kit's classes in stored layouts: a board photograph holds its highlights and refers to
// its first highlight and to the main menu by name.

#include "TBoardImage.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "controls/TMainMenu.h"

#include <gtest/gtest.h>

namespace {

const char* const kBoardLayout = R"(object F: TForm
  object Board: TBoardImage
    First = Spot
    Menu = Menu1
    object Spot: TBoardHighlight
      Tag = $10
    end
  end
  object Menu1: TMainMenu
  end
end
)";

TBoardImage* BoardOf(const TForm& Form) {
    return qobject_cast<TBoardImage*>(Form.FindComponent(QStringLiteral("Board")));
}

} // namespace

TEST(LayoutReaderKit, ABoardHoldsItsHighlightAndFindsItsFirstHighlightAndTheMenuByName) {
    TForm form(nullptr);
    form.LoadLayout(QString::fromUtf8(kBoardLayout));
    TBoardImage* board = BoardOf(form);
    ASSERT_NE(board, nullptr);
    const auto* menu = qobject_cast<TMainMenu*>(form.FindComponent(QStringLiteral("Menu1")));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(board->Menu(), menu);
    ASSERT_NE(board->First(), nullptr);
    EXPECT_EQ(board->First()->Name(), "Spot");
    EXPECT_EQ(board->First()->Tag(), 16);
    EXPECT_EQ(board->First()->Parent(), board);
    EXPECT_EQ(board->First()->Owner(), &form);
}

// First takes highlights only, whatever else the form holds.
TEST(LayoutReaderKit, ABoardRefusesAFirstHighlightOfAnotherClass) {
    QString layout = QString::fromUtf8(kBoardLayout);
    layout.replace(QStringLiteral("First = Spot"), QStringLiteral("First = Menu1"));
    TForm form(nullptr);
    EXPECT_EQ(ErrorOf([&] { form.LoadLayout(layout); }),
              "F.Board.First: Menu1 is a TMainMenu, which does not fit here (line 3)");
}
