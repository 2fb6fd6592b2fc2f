// Collections in stored layouts: Panels = < item ... end item ... end >.

#include "TestForm.h"
#include "TestSupport.h"
#include "controls/TStatusBar.h"

#include <gtest/gtest.h>

namespace {

TStatusBar* ReadBar(TTestForm& Form, const char* Body) {
    Form.LoadLayout(QStringLiteral("object F: TTestForm\n  object S: TStatusBar\n%1  end\nend\n")
                        .arg(QString::fromUtf8(Body)));
    return qobject_cast<TStatusBar*>(Form.FindComponent(QStringLiteral("S")));
}

} // namespace

// Three items in one collection: the first sets only Text, the second only Width and the third
// nothing. Each item is read into its own panel, in the order it is stored.
TEST(LayoutCollections, ReadsItemsInStoredOrder) {
    TTestForm form;
    TStatusBar* bar = ReadBar(form, "    Panels = <\n"
                                    "      item\n"
                                    "        Text = 'one'\n"
                                    "      end\n"
                                    "      item\n"
                                    "        Width = 7\n"
                                    "      end\n"
                                    "      item\n"
                                    "      end>\n");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Panels()->Count(), 3);
    EXPECT_EQ(bar->Panels()->Items(0)->Text(), "one");
    // Item 0 sets no Width, so 50 here is the width the panel already had when it was created; the
    // layout leaves properties it does not name untouched.
    EXPECT_EQ(bar->Panels()->Items(0)->Width(), 50);
    EXPECT_EQ(bar->Panels()->Items(1)->Width(), 7);
    // An empty item still counts as a panel, and its Text stays empty.
    EXPECT_TRUE(bar->Panels()->Items(2)->Text().isEmpty());
}

// Panels is assigned twice: first two empty items, then one item. The count of 1 shows that a
// later assignment clears the items before it rather than adding to them.
TEST(LayoutCollections, AStoredCollectionReplacesTheItemsBefore) {
    TTestForm form;
    TStatusBar* bar = ReadBar(form, "    Panels = <item end item end>\n"
                                    "    Panels = <item Text = 'only' end>\n");
    ASSERT_EQ(bar->Panels()->Count(), 1);
    EXPECT_EQ(bar->Panels()->Items(0)->Text(), "only");

    // A second form keeps this check apart from the layout above; the empty pair of brackets
    // leaves zero panels.
    TTestForm empty;
    EXPECT_EQ(ReadBar(empty, "    Panels = <>\n")->Panels()->Count(), 0);
}

// Name becomes the test name through the lambda at the end of the instantiation, Body is passed to
// ReadBar, and Error is the whole expected message, including the path and the line.
struct BadCollectionCase {
    const char* Name;
    const char* Body;
    const char* Error;
};

class LayoutCollectionErrors : public ::testing::TestWithParam<BadCollectionCase> {};

// The body starts on line 3; errors name the item by its index.
TEST_P(LayoutCollectionErrors, ReportWhereTheyHappened) {
    const BadCollectionCase& c = GetParam();
    TTestForm form;
    // ErrorOf runs the read and gives back the error text, which must match exactly.
    EXPECT_EQ(ErrorOf([&] { ReadBar(form, c.Body); }), c.Error);
    // Even after a read fails halfway, every component the form owns must have left the loading
    // state.
    for (int i = 0; i < form.ComponentCount(); ++i) {
        EXPECT_FALSE(form.Components(i)->IsLoading());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutCollectionErrors,
    ::testing::Values(
        BadCollectionCase{"UnclosedAngleBracket", "    Panels = <\n      item\n      end\n",
                          "F.S.Panels: expected \"item\" or '>', found \"end\" (line 6)"},
        BadCollectionCase{"UnknownItemProperty", "    Panels = <\n      item\n        Colour = 5\n",
                          "F.S.Panels[0].Colour: TStatusPanel has no property Colour (line 5)"},
        BadCollectionCase{"ItemWithoutEnd", "    Panels = <item Width = 5 item end>\n",
                          "F.S.Panels[0]: \"end\" is missing (line 3)"},
        BadCollectionCase{"BadValueInTheSecondItem",
                          "    Panels = <item end\n      item Width = 'x' end>\n",
                          "F.S.Panels[1].Width: expected an integer, found a string (line 4)"},
        BadCollectionCase{"UnknownBevel", "    Panels = <item Bevel = pbSunken end>\n",
                          "F.S.Panels[0].Bevel: pbSunken is not a value of TStatusPanelBevel "
                          "(line 3)"},
        BadCollectionCase{"NumberInsteadOfCollection", "    Panels = 5\n",
                          "F.S.Panels: expected a collection in angle brackets, found a number "
                          "(line 3)"},
        BadCollectionCase{"NumberInsideTheBrackets", "    Panels = < 5 >\n",
                          "F.S.Panels: expected \"item\" or '>', found a number (line 3)"},
        BadCollectionCase{"CollectionForAPlainValue", "    Left = <item end>\n",
                          "F.S.Left: expected an integer, found '<' (line 3)"}),
    [](const ::testing::TestParamInfo<BadCollectionCase>& info) { return info.param.Name; });

TEST(LayoutCollections, ALayoutThatStopsInsideACollectionSaysWhatIsMissing) {
    TTestForm form;
    EXPECT_EQ(ErrorOf([&] {
                  form.LoadLayout(QStringLiteral("object F: TTestForm\n  object S: TStatusBar\n"
                                                 "    Panels = <\n      item\n      end\n"));
              }),
              "F.S.Panels: '>' is missing (line 6)");
    TTestForm inItem;
    EXPECT_EQ(ErrorOf([&] {
                  inItem.LoadLayout(QStringLiteral("object F: TTestForm\n  object S: TStatusBar\n"
                                                   "    Panels = <\n      item\n"));
              }),
              "F.S.Panels[0]: \"end\" is missing (line 5)");
}
