// The fit rule of the supporter's windows: the client area takes the box of the visible
// controls, which move together so that the box starts at the origin; hidden controls take no
// part and stay where they are.

#include "FitToControls.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "controls/TForm.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Table cases print as their names.
using ::PrintTo;

struct FitCase {
    const char* Name;
    std::vector<TRect> Visible;
    std::vector<TRect> Hidden;
    // Worked out by hand: the visible controls' places after the fit, and the client size.
    std::vector<TRect> VisibleAfter;
    int ClientWidth;
    int ClientHeight;
};

class FitToControls : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToControls, GivesTheClientTheVisibleControlsBox) {
    const FitCase& c = GetParam();
    const auto form = std::make_unique<TForm>(nullptr);
    form->SetClientWidth(400);
    form->SetClientHeight(300);
    std::vector<TButton*> visible;
    std::vector<TButton*> hidden;
    const auto add = [&](const TRect& R, bool Shown) {
        auto* button = new TButton(form.get());
        button->SetBounds(R.Left, R.Top, R.Width(), R.Height());
        button->SetVisible(Shown);
        button->SetParent(form.get());
        return button;
    };
    for (const TRect& r : c.Visible) {
        visible.push_back(add(r, true));
    }
    for (const TRect& r : c.Hidden) {
        hidden.push_back(add(r, false));
    }
    FitClientToControls(*form);
    for (std::size_t i = 0; i < visible.size(); ++i) {
        EXPECT_EQ(visible[i]->BoundsRect(), c.VisibleAfter[i]) << "visible control " << i;
    }
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        EXPECT_EQ(hidden[i]->BoundsRect(), c.Hidden[i]) << "hidden control " << i;
    }
    EXPECT_EQ(form->ClientWidth(), c.ClientWidth);
    EXPECT_EQ(form->ClientHeight(), c.ClientHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitToControls,
                         ::testing::Values(
                             // The support window's two controls: from (8, 8) to (313, 130).
                             FitCase{"SupportWindow",
                                     {Bounds(8, 8, 305, 89), Bounds(124, 105, 73, 25)},
                                     {},
                                     {Bounds(0, 0, 305, 89), Bounds(116, 97, 73, 25)},
                                     305,
                                     122},
                             // A hidden control far out neither widens the box nor moves.
                             FitCase{"HiddenControlLeftOut",
                                     {Bounds(8, 8, 73, 25)},
                                     {Bounds(200, 200, 10, 10)},
                                     {Bounds(0, 0, 73, 25)},
                                     73,
                                     25},
                             // Left of and above the origin: the controls move right and down.
                             FitCase{"BoxBeforeTheOrigin",
                                     {Bounds(-10, -5, 20, 20), Bounds(30, 30, 10, 10)},
                                     {},
                                     {Bounds(0, 0, 20, 20), Bounds(40, 35, 10, 10)},
                                     50,
                                     45},
                             // Nothing visible: nothing to fit, the client keeps its size.
                             FitCase{"NothingVisible", {}, {Bounds(20, 30, 40, 50)}, {}, 400, 300}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
