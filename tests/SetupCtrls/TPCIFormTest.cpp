// The card-list window on a page that words installed cards, with a stand-in for the driver
// library: the window as built, the list as the driver's count and the page's texts make it,
// and the header line that follows from it.

#include "TPCIForm.h"
#include "BrdlinkStandIn.h"
#include "CardPageForm.h"
#include "LLBRDLINK.h"
#include "MarkingTranslator.h"
#include "THelpForm.h"
#include "TestSupport.h"
#include "controls/TLabel.h"
#include "system/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

class PCIFormTest : public ::testing::Test {
protected:
    // Builds with the stand-in answering Count, the page wording the cards with Texts.
    TPCIForm& Build(std::int32_t Count, const QStringList& Texts) {
        // The count and the texts must be in place before BuildWindows, which reads both while it
        // fills the list.
        Driver->SetNumCards(Count);
        Page->CardTexts = Texts;
        Page->SetSup->BuildWindows();
        // Returns the card-list form that the page's supporter holds after the build.
        return *Page->SetSup->PCIForm;
    }
    // Listed and Header read what the build left in the memo and in the supporter's header label,
    // so each test checks results rather than calls.
    QStringList Listed() const { return Page->SetSup->PCIForm->PCIMemo->Lines()->Strings(); }
    QString Header() const { return Page->SetSup->HeaderLabel()->Caption(); }

    std::unique_ptr<BrdlinkStandIn> Driver =
        std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::Complete);
    std::unique_ptr<TCardPageForm> Page = std::make_unique<TCardPageForm>();
};

} // namespace

TEST_F(PCIFormTest, IsAStayOnTopWindowShownAtOnceWithTheMemoAndCloseAfterTheFit) {
    TPCIForm& list = Build(1, {"Card A"});
    EXPECT_EQ(list.Name(), "PCIForm");
    EXPECT_EQ(list.Caption(), "KP4-SS-30 Cards installed");
    EXPECT_EQ(list.Owner(), Page.get());
    EXPECT_EQ(list.FormStyle(), fsStayOnTop);
    EXPECT_EQ(list.Position(), poDefaultPosOnly);
    // This window is visible straight after the build, while the help window built beside it stays
    // hidden.
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(list.ClientWidth(), 305);
    EXPECT_EQ(list.ClientHeight(), 122);

    const TMemo* memo = list.PCIMemo;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Name(), "PCIMemo");
    // The memo ends at 89 and the button starts at 97, an 8-pixel gap; the button's 25 pixels then
    // end exactly at the client height of 122.
    EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, 305, 89));
    EXPECT_EQ(memo->Anchors(), TAnchors(akLeft) | akTop | akRight | akBottom);
    EXPECT_EQ(memo->Font()->Name(), "Tahoma");
    EXPECT_EQ(memo->Font()->Size(), 10);
    EXPECT_EQ(memo->Font()->Style(), TFontStyles(fsBold));
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->ScrollBars(), ssVertical);

    // Centred on the first outer width, 320, then moved by the fit: not centred again.
    const TButton* close = list.CloseButton;
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Name(), "CloseButton");
    EXPECT_EQ(close->Caption(), "Close");
    EXPECT_EQ(close->BoundsRect(), Bounds(115, 97, 73, 25));
    EXPECT_EQ(close->Anchors(), TAnchors(akBottom));
    // Cancel makes Esc press Close.
    EXPECT_TRUE(close->Cancel());
    EXPECT_EQ(close->TabOrder(), 0);
}

TEST_F(PCIFormTest, ListsTheCardsThatThePageWordsAndTheHeaderFollows) {
    struct Case {
        const char* Name;
        std::int32_t Count;
        QStringList Texts;
        QStringList Listed;
        const char* Header;
    };
    const Case cases[] = {
        {"ThreeCardsOneEmpty", 3, {"A", "", "C"}, {"A", "C"}, "KP4-SS-30 Settings Program"},
        {"OneCard", 1, {"PCI card at 0x300"}, {"PCI card at 0x300"}, "KP4-SS-30 Settings Program"},
        {"NoCard", 0, {"A"}, {"No Card Found"}, "No KP4-SS-30 Found"},
        {"NegativeCount", -3, {"A"}, {"No Card Found"}, "No KP4-SS-30 Found"},
        {"OnlyEmptyTexts", 2, {"", ""}, {"No Card Found"}, "No KP4-SS-30 Found"},
        // The page words fewer cards than the driver counts: the rest are empty.
        {"MoreCardsThanTexts", 4, {"", "B"}, {"B"}, "KP4-SS-30 Settings Program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Page.reset();
        Driver.reset();
        Driver = std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::Complete);
        Page = std::make_unique<TCardPageForm>();
        Build(c.Count, c.Texts);
        EXPECT_EQ(Listed(), c.Listed);
        EXPECT_EQ(Header(), c.Header);
        // Each build asks the driver for its count once, whatever the count is.
        EXPECT_EQ(Driver->NumCardsCalls(), 1);
        // The expected indexes run from 0 to Count - 1; a count of 0 or below gives none, as max
        // clamps -3 to 0. In MoreCardsThanTexts, indexes 0 to 3 are asked, 0, 2 and 3 have no
        // text, and only B is listed.
        std::vector<int> asked(std::max(c.Count, 0));
        std::iota(asked.begin(), asked.end(), 0);
        EXPECT_THAT(Page->Asked, ElementsAreArray(asked));
        // Each call comes from the page's own supporter.
        EXPECT_EQ(Page->Senders, std::vector<TObject*>(asked.size(), Page->SetSup));
    }
}

// The list asks for at most 256 lines and says how many more cards the driver reported.
struct BoundCase {
    const char* Name;
    std::int32_t Count;
    QStringList Texts;
    QStringList Listed;
    const char* Header;
};

// Each table row builds once on a fresh fixture, so no reset is needed between rows.
class PCIFormBound : public PCIFormTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(PCIFormBound, AsksForAtMostTwoHundredFiftySixLinesAndCountsTheRest) {
    const BoundCase& c = GetParam();
    Build(c.Count, c.Texts);
    // Even at 0x7FFFFFFF exactly 256 indexes are asked, the last being 255; 300 cards leave 300 -
    // 256 = 44 for the note.
    EXPECT_EQ(Page->Asked.size(), 256u);
    EXPECT_EQ(Page->Asked.back(), 255);
    EXPECT_EQ(Listed(), c.Listed);
    EXPECT_EQ(Header(), c.Header);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PCIFormBound,
    ::testing::Values(
        BoundCase{"Exactly256", 256, {"A"}, {"A"}, "KP4-SS-30 Settings Program"},
        BoundCase{"OneMore",
                  257,
                  {"A"},
                  {"A", "The driver reports 1 more card, which is not listed."},
                  "KP4-SS-30 Settings Program"},
        // 2^31 - 1 - 256 = 2147483391.
        BoundCase{"Absurd",
                  0x7FFFFFFF,
                  {"A"},
                  {"A", "The driver reports 2147483391 more cards, which are not listed."},
                  "KP4-SS-30 Settings Program"},
        BoundCase{"NoTextAmongTheListed",
                  300,
                  {},
                  {"No Card Found", "The driver reports 44 more cards, which are not listed."},
                  "No KP4-SS-30 Found"}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return info.param.Name; });

TEST_F(PCIFormTest, AnIncompleteDriverLibraryIsNotAskedAndTheListSaysWhy) {
    Driver.reset();
    Driver = std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::WithoutWDGStop);
    Build(3, {"A", "B", "C"});
    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    EXPECT_EQ(Driver->NumCardsCalls(), 0);
    EXPECT_TRUE(Page->Asked.empty());
    // The reason replaces the whole list: one line and no card texts.
    EXPECT_EQ(Listed(), QStringList({"The card maker's driver library could not be loaded, so "
                                     "the installed cards cannot be listed."}));
    EXPECT_EQ(Header(), "No KP4-SS-30 Found");
}

TEST_F(PCIFormTest, AMissingDriverLibraryIsReportedTheSameWay) {
    Driver.reset();
    // A missing library takes the same path as an incomplete one, so only part of the reason's
    // wording is checked here.
    Driver = std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::Missing);
    Page->CardTexts = {"A"};
    Page->SetSup->BuildWindows();
    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    EXPECT_TRUE(Page->Asked.empty());
    ASSERT_EQ(Listed().size(), 1);
    EXPECT_THAT(Listed().first().toStdString(), HasSubstr("driver library could not be loaded"));
    EXPECT_EQ(Header(), "No KP4-SS-30 Found");
}

TEST_F(PCIFormTest, AFailingCardTextEndsTheBuildAndKeepsTheLinesAlreadyListed) {
    Driver->SetNumCards(3);
    Page->CardTexts = {"A"};
    // The handler replaces the page's own wording, so the list shows Card 0 rather than A.
    Page->SetSup->OnGetCardString = [&](TObject*, std::int32_t CardIndex) -> QString {
        if (CardIndex == 1) {
            throw EInvalidOperation(QStringLiteral("card 1 cannot be read"));
        }
        return QStringLiteral("Card %1").arg(CardIndex);
    };
    // The exception leaves BuildWindows; ErrorOf catches it and yields its message.
    EXPECT_EQ(ErrorOf([&] { Page->SetSup->BuildWindows(); }), "card 1 cannot be read");
    // The line for index 0 was added before index 1 threw, and it stays.
    EXPECT_EQ(Listed(), QStringList({"Card 0"}));
    // The header line got no text, and no help window will open by itself.
    EXPECT_EQ(Header(), "");
    // Lets queued events run for a while, so that a delayed opening of the help window would be
    // seen by the check below.
    RunEventLoopFor(300);
    EXPECT_FALSE(Page->SetSup->HelpForm->Visible());
}

// Under a translation the list's own lines come from the translated texts, the count of cards
// left out put into the plural form; the page's card texts stay the page's.
TEST_F(PCIFormTest, TheListsOwnLinesAreTranslated) {
    struct Case {
        const char* Name;
        BrdlinkStandIn::Kind Driver;
        std::int32_t Count;
        QStringList Texts;
        QStringList Listed;
    };
    const Case cases[] = {
        {"NoCard", BrdlinkStandIn::Kind::Complete, 0, {"A"}, {"«No Card Found»"}},
        {"OneMore",
         BrdlinkStandIn::Kind::Complete,
         257,
         {"A"},
         {"A", "«The driver reports 1 more card, which is not listed.»"}},
        {"ManyMore",
         BrdlinkStandIn::Kind::Complete,
         300,
         {},
         {"«No Card Found»", "«The driver reports 44 more cards, which are not listed.»"}},
        {"IncompleteDriver",
         BrdlinkStandIn::Kind::WithoutWDGStop,
         3,
         {"A"},
         {"«The card maker's driver library could not be loaded, so the installed cards cannot "
          "be listed.»"}},
    };
    // The marking wraps texts noted under TPCIForm in guillemets, and it lasts for every case in
    // the loop.
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"), {"TPCIForm"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Page.reset();
        Driver.reset();
        Driver = std::make_unique<BrdlinkStandIn>(c.Driver);
        Page = std::make_unique<TCardPageForm>();
        TPCIForm& list = Build(c.Count, c.Texts);
        // Only the list's own lines are marked; a page text such as A is shown unchanged.
        EXPECT_EQ(Listed(), c.Listed);
        EXPECT_EQ(list.Caption(), QString::fromUtf8("«KP4-SS-30 Cards installed»"));
        // The Close button's caption is not marked, unlike the window's caption.
        EXPECT_EQ(list.CloseButton->Caption(), "Close");
    }
}

// Without a translation the plural form reads as the English always did, for every count.
TEST(TPCIForm, TheNoteOfCardsLeftOutReadsAsWrittenForEachCount) {
    struct Case {
        std::int32_t Unlisted;
        const char* Note;
    };
    const Case cases[] = {
        {1, "The driver reports 1 more card, which is not listed."},
        {2, "The driver reports 2 more cards, which are not listed."},
        {1000000, "The driver reports 1000000 more cards, which are not listed."},
    };
    for (const Case& c : cases) {
        // The count of 1 takes the singular wording; 2 and larger counts take the plural.
        EXPECT_EQ(TPCIForm::UnlistedCardsNote(c.Unlisted), c.Note);
    }
}
