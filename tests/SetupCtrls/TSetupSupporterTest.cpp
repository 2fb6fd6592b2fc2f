// The setup supporter: its values, what it builds at the first idle moment and in which order,
// the texts it words from its values, the card-list command, and the help window's timer.

#include "TSetupSupporter.h"
#include "BrdlinkStandIn.h"
#include "CardPageForm.h"
#include "HelpText.h"
#include "LLBRDLINK.h"
#include "MarkingTranslator.h"
#include "THelpForm.h"
#include "TPCIForm.h"
#include "TTechForm.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "controls/TLabel.h"
#include "controls/TRichEdit.h"
#include "layout/RtfReader.h"
#include "system/Exception.h"
#include "system/SystemCalls.h"
#include "system/TScreen.h"

#include <QElapsedTimer>
#include <QMetaProperty>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The names of a component's owned components, in creation order, from index From on.
QStringList ComponentNames(const TComponent& Owner, int From = 0) {
    // If From is a count taken before a build, only the components added since then appear. A From
    // at or above the count gives an empty list.
    QStringList names;
    for (int i = From; i < Owner.ComponentCount(); ++i) {
        names.append(Owner.Components(i)->Name());
    }
    return names;
}

// The supporter on the card page, with the driver stand-in chosen by the test.
class SupporterTest : public ::testing::Test {
protected:
    // The screen size override is cleared at every teardown, so a test that sets it cannot change
    // the next test's layout.
    ~SupporterTest() override { Screen->SetSizeForTesting(std::nullopt); }

    // Page->SetSup is the supporter that the page's layout built. It is dereferenced without a
    // check, so after Page is reset or the supporter is deleted, Sup() must not be used again.
    TSetupSupporter& Sup() const { return *Page->SetSup; }
    void Build() { Sup().BuildWindows(); }
    // Gives an empty string once the label is gone, so tests that delete the header can still
    // compare Header().
    QString Header() const {
        return Sup().HeaderLabel() != nullptr ? Sup().HeaderLabel()->Caption() : QString();
    }

    // Destroyed after the page, so that the binding is emptied once nothing can call in.
    std::unique_ptr<BrdlinkStandIn> Driver =
        std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::Complete);
    std::unique_ptr<TCardPageForm> Page = std::make_unique<TCardPageForm>();
};

} // namespace

// Properties from propertyOffset on are the ones TSetupSupporter declares itself, not those of its
// base classes, and they are listed in declaration order.
TEST(TSetupSupporter, PublishesItsPropertiesInOrderWithTheirValuesAfterConstruction) {
    TSetupSupporter sup(nullptr);
    const QMetaObject* meta = sup.metaObject();
    QStringList own;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        own.append(QString::fromLatin1(meta->property(i).name()));
    }
    EXPECT_EQ(own, QStringList({"CompanyName", "CardNameA", "CardNameB", "UseCardNameB", "CallHow",
                                "MultiPort", "Channels", "ChangeButtons", "bSeries", "OnBeginCalib",
                                "OnGetCardString", "OnGetCalibString", "OnStopButtonClick",
                                "OnStartButtonClick"}));
    // Channels starts at 8 and ChangeButtons and bSeries start true; every other value is empty or
    // false, and no window or header exists before a build.
    EXPECT_EQ(sup.CompanyName(), "");
    EXPECT_EQ(sup.CardNameA(), "");
    EXPECT_EQ(sup.CardNameB(), "");
    EXPECT_FALSE(sup.UseCardNameB());
    EXPECT_EQ(sup.CallHow(), "");
    EXPECT_FALSE(sup.MultiPort());
    EXPECT_EQ(sup.Channels(), 8);
    EXPECT_TRUE(sup.ChangeButtons());
    EXPECT_TRUE(sup.bSeries());
    EXPECT_FALSE(sup.OnBeginCalib);
    EXPECT_FALSE(sup.OnGetCardString);
    EXPECT_FALSE(sup.OnGetCalibString);
    EXPECT_FALSE(sup.OnStopButtonClick);
    EXPECT_FALSE(sup.OnStartButtonClick);
    EXPECT_EQ(sup.HelpForm, nullptr);
    EXPECT_EQ(sup.TechForm, nullptr);
    EXPECT_EQ(sup.PCIForm, nullptr);
    EXPECT_EQ(sup.HeaderLabel(), nullptr);
}

// Channels = 255 is the top of the range a layout accepts; the refusal cases below reject 256.
TEST(TSetupSupporter, ALayoutSetsItsValuesAndLeavesTheOmittedOnesAsConstructed) {
    TCardPageForm page(QStringLiteral(R"(object CardPage: TCardPageForm
  object SetSup: TSetupSupporter
    CardNameB = 'B-NAME'
    UseCardNameB = True
    MultiPort = True
    Channels = 255
    Left = 16
    Top = 40
  end
end
)"));
    const TSetupSupporter& sup = *page.SetSup;
    EXPECT_EQ(sup.Owner(), &page);
    EXPECT_EQ(sup.CardNameB(), "B-NAME");
    EXPECT_TRUE(sup.UseCardNameB());
    EXPECT_TRUE(sup.MultiPort());
    EXPECT_EQ(sup.Channels(), 255);
    EXPECT_EQ(sup.property("Left").toInt(), 16);
    EXPECT_EQ(sup.property("Top").toInt(), 40);
    // Left out: ChangeButtons stays True, although a layout leaves it out only when False.
    EXPECT_TRUE(sup.ChangeButtons());
    EXPECT_TRUE(sup.bSeries());
    EXPECT_EQ(sup.CompanyName(), "");
    EXPECT_FALSE(sup.OnGetCardString);
}

// The default page layout binds OnGetCardString to a page method that looks the index up in
// CardTexts. Past the end, at 7 of three texts, it gives an empty string, and Asked records each
// index in the order it was asked.
TEST(TSetupSupporter, ALayoutBindsOnGetCardStringToTheNamedMethodOfThePage) {
    TCardPageForm page;
    page.CardTexts = QStringList{"zero", "one", "two"};
    ASSERT_TRUE(page.SetSup->OnGetCardString);
    EXPECT_EQ(page.SetSup->OnGetCardString(page.SetSup, 2), "two");
    EXPECT_EQ(page.SetSup->OnGetCardString(page.SetSup, 7), "");
    EXPECT_THAT(page.Asked, ElementsAre(2, 7));
}

// This layout only binds the calibration events; nothing in the build calls them.
TEST(TSetupSupporter, ALayoutBindsTheCalibrationEventsThoughNothingCallsThem) {
    TCardPageForm page(QStringLiteral(R"(object CardPage: TCardPageForm
  object SetSup: TSetupSupporter
    OnBeginCalib = ExitClick
    OnGetCalibString = CalibString
    OnStopButtonClick = ExitClick
    OnStartButtonClick = ExitClick
  end
end
)"));
    const TSetupSupporter& sup = *page.SetSup;
    EXPECT_TRUE(sup.OnBeginCalib);
    EXPECT_TRUE(sup.OnStopButtonClick);
    EXPECT_TRUE(sup.OnStartButtonClick);
    ASSERT_TRUE(sup.OnGetCalibString);
    // The flag goes in and out through the reference.
    bool itsAllBad = true;
    // CalibString reports through its bool reference: channel 3 clears the flag that was true, and
    // channel 7 sets it again.
    EXPECT_EQ(sup.OnGetCalibString(page.SetSup, 3, itsAllBad), "channel 3");
    EXPECT_FALSE(itsAllBad);
    EXPECT_EQ(sup.OnGetCalibString(page.SetSup, 7, itsAllBad), "channel 7");
    EXPECT_TRUE(itsAllBad);
}

// Each row puts one line into a minimal layout. A handler name must match a page method whose
// parameters and result fit the event, and Channels must fit a byte.
TEST(TSetupSupporter, ALayoutRefusesAHandlerThatCannotWordACardAndAChannelCountBeyondAByte) {
    struct Case {
        const char* Name;
        const char* Line;
        const char* Message;
    };
    const Case cases[] = {
        {"Notification", "OnGetCardString = ExitClick",
         "CardPage.SetSup.OnGetCardString: CardPage has no handler ExitClick that takes and "
         "returns what this event does (line 3)"},
        {"TextParameter", "OnGetCardString = CardByName", "has no handler CardByName"},
        {"CalibrationForCard", "OnGetCardString = CalibString", "has no handler CalibString"},
        {"CardForCalibration", "OnGetCalibString = CardString", "has no handler CardString"},
        {"NoSuchMethod", "OnGetCardString = Nowhere", "has no handler Nowhere"},
        {"NotAName", "OnGetCardString = 'CardString'", "expected a handler name"},
        {"Channels256", "Channels = 256", "expected an integer from 0 to 255"},
        {"ChannelsNegative", "Channels = -1", "expected an integer from 0 to 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString layout = QStringLiteral("object CardPage: TCardPageForm\n"
                                              "  object SetSup: TSetupSupporter\n"
                                              "    %1\n"
                                              "  end\n"
                                              "end\n")
                                   .arg(QLatin1String(c.Line));
        // The page is built inside ErrorOf, so the load's error is caught and compared instead of
        // ending the test.
        EXPECT_THAT(ErrorOf([&] { TCardPageForm page(layout); }), HasSubstr(c.Message));
    }
}

TEST_F(SupporterTest, BuildsTheHeaderLineAndTheWindowsInOrderOnTheMainWindow) {
    // Counting the components and forms first lets the checks see only what Build added.
    const int before = Page->ComponentCount();
    const int formsBefore = Screen->FormCount();
    Build();
    EXPECT_EQ(ComponentNames(*Page, before),
              QStringList({"HeaderLabel", "HelpForm", "TechForm", "PCIForm"}));
    // The three windows are also screen forms, added one after another in the same order as the
    // components.
    ASSERT_EQ(Screen->FormCount(), formsBefore + 3);
    EXPECT_EQ(Screen->Forms(formsBefore), Sup().HelpForm);
    EXPECT_EQ(Screen->Forms(formsBefore + 1), Sup().TechForm);
    EXPECT_EQ(Screen->Forms(formsBefore + 2), Sup().PCIForm);
    // The command is the "&File" menu's own component.
    EXPECT_EQ(ComponentNames(*Page->File1), QStringList({"DisplayPCI"}));
    // The page owns each window, but none has a parent, so each stands as its own top-level
    // window.
    for (const TComponent* window :
         std::initializer_list<const TComponent*>{Sup().HelpForm, Sup().TechForm, Sup().PCIForm}) {
        EXPECT_EQ(window->Owner(), Page.get());
        EXPECT_EQ(qobject_cast<const TForm*>(window)->Parent(), nullptr);
    }
}

TEST_F(SupporterTest, TheHeaderLineSpansTheTopOfTheMainWindowInLargeBoldBlackTahoma) {
    // Without OnGetCardString there is no card list, so the header takes its plain wording. The
    // top-aligned label starts at (0, 0) and spans the page's full client width.
    Sup().OnGetCardString = nullptr;
    Build();
    const TLabel* header = Sup().HeaderLabel();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Name(), "HeaderLabel");
    EXPECT_EQ(header->Owner(), Page.get());
    EXPECT_EQ(header->Parent(), Page.get());
    EXPECT_EQ(header->Align(), alTop);
    EXPECT_EQ(header->Alignment(), taCenter);
    EXPECT_EQ(header->Font()->Name(), "Tahoma");
    EXPECT_EQ(header->Font()->Size(), 18);
    EXPECT_EQ(header->Font()->Style(), TFontStyles(fsBold));
    EXPECT_EQ(header->Font()->Color(), clBlack);
    EXPECT_EQ(header->Left(), 0);
    EXPECT_EQ(header->Top(), 0);
    EXPECT_EQ(header->Width(), Page->ClientWidth());
    EXPECT_GT(header->Height(), 0);
    EXPECT_EQ(header->Caption(), "KP4-SS-30 Settings Program");
}

// With no card-list handler, or with at least one card found, the header names the program and
// adds Series when bSeries is true. Only a card list that finds zero cards gives the not-found
// wording; NotFoundSeries, with a handler and 0 cards, therefore gets the Series not-found line.
TEST_F(SupporterTest, TheHeaderSaysWhetherACardWasFoundWithAndWithoutSeries) {
    struct Case {
        const char* Name;
        bool CardList;
        int Cards;
        bool Series;
        const char* Header;
    };
    const Case cases[] = {
        {"NoCardListPlain", false, 0, false, "KP4-SS-30 Settings Program"},
        {"NoCardListSeries", false, 0, true, "KP4-SS-30 Series Settings Program"},
        {"FoundPlain", true, 1, false, "KP4-SS-30 Settings Program"},
        {"FoundSeries", true, 1, true, "KP4-SS-30 Series Settings Program"},
        {"NotFoundPlain", true, 0, false, "No KP4-SS-30 Found"},
        {"NotFoundSeries", true, 0, true, "No KP4-SS-30 Series Card Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case on a page and a driver of its own.
        Page.reset();
        Driver.reset();
        Driver = std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::Complete);
        Page = std::make_unique<TCardPageForm>();
        Driver->SetNumCards(c.Cards);
        Page->CardTexts = QStringList{"Card A"};
        Sup().SetbSeries(c.Series);
        if (!c.CardList) {
            Sup().OnGetCardString = nullptr;
        }
        Build();
        EXPECT_EQ(Header(), c.Header);
    }
}

// The two names differ, so that a text that takes the wrong one shows it.
TEST_F(SupporterTest, UseCardNameBChoosesTheNameWhereverTheCardIsNamed) {
    // Both names are set every time and only useB picks one, so any text that reads the wrong
    // property shows the other name.
    for (const bool useB : {false, true}) {
        SCOPED_TRACE(useB ? "UseCardNameB" : "CardNameA");
        const QString name = useB ? QStringLiteral("BETA-2") : QStringLiteral("ALPHA-1");
        const QString other = useB ? QStringLiteral("ALPHA-1") : QStringLiteral("BETA-2");
        // A page of its own each time; the old one goes first, as it unsets the main window.
        Page.reset();
        Page = std::make_unique<TCardPageForm>();
        Sup().SetCardNameA(QStringLiteral("ALPHA-1"));
        Sup().SetCardNameB(QStringLiteral("BETA-2"));
        Sup().SetUseCardNameB(useB);
        Driver->SetNumCards(1);
        Page->CardTexts = QStringList{"Card A"};
        Build();
        EXPECT_EQ(Header(), name + " Settings Program");
        // The command, the card-list window's caption and the help text each word the chosen name,
        // so every place that names the card is checked.
        EXPECT_EQ(Page->File1->Items(0)->Caption(), "Display " + name + " Cards Installed");
        EXPECT_EQ(Sup().PCIForm->Caption(), name + " Cards installed");
        const QStringList help = Sup().HelpForm->HelpRich->Lines()->Strings();
        ASSERT_FALSE(help.isEmpty());
        EXPECT_EQ(help.first(), "TORVEN " + name + " Settings Program");
        EXPECT_TRUE(help.contains("To see a list of " + name +
                                  " cards installed, click \"Display " + name +
                                  " Cards Installed\" under the File menu."));
        // No help line may contain the unused name.
        EXPECT_FALSE(help.join(u'\n').contains(other));
    }
}

TEST(TSetupSupporter, TheHelpTextAddsTheNoteAndTheCardListParagraphsInThisOrder) {
    // The two optional paragraphs as the help text writes them, worked out by hand.
    const QByteArray note =
        "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
        "configuration options for each port are handled identically; this program only shows "
        "the setup once, but you need to perform this setup for each group of options on your "
        "device.\\par\\par\r\n";
    const QByteArray cardList = "To see a list of KP4-SS-30 cards installed, click \"Display "
                                "KP4-SS-30 Cards Installed\" under the File menu.\\par\\par\r\n";
    // Everything before the closing brace of the hub page's text.
    QByteArray common = HelpRtf(false);
    common.chop(1);
    struct Case {
        const char* Name;
        bool MultiPort;
        bool CardList;
        QByteArray Expected;
    };
    // MultiPort adds the note paragraph and a set OnGetCardString adds the card-list paragraph.
    // When both apply, the note comes first, and each one ends in two paragraph marks and a CR LF
    // before the closing brace.
    const Case cases[] = {
        {"Neither", false, false, common + "}"},
        {"Note", true, false, common + note + "}"},
        {"CardList", false, true, common + cardList + "}"},
        {"NoteThenCardList", true, true, common + note + cardList + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSetupSupporter sup(nullptr);
        sup.SetCompanyName(QStringLiteral("TORVEN"));
        sup.SetbSeries(false);
        sup.SetMultiPort(c.MultiPort);
        if (c.CardList) {
            // The handler's result does not matter here: the help text only depends on whether a
            // handler is set.
            sup.OnGetCardString = [](TObject*, std::int32_t) { return QString(); };
        }
        EXPECT_EQ(sup.HelpText(QStringLiteral("KP4-SS-30")), c.Expected);
    }
    // The help text for several ports, as tests/data/help holds it, carries the note paragraph.
    EXPECT_EQ(common + note + "}", HelpRtf(true));
}

// The company name holds a letter beyond ASCII and braces, and the card name holds a backslash.
// The RTF writes the letter as a hex escape and puts a backslash before each brace and backslash,
// and reading the RTF back gives the names unchanged.
TEST(TSetupSupporter, TheHelpTitleCarriesSeriesAndNamesShowAsWritten) {
    TSetupSupporter sup(nullptr);
    sup.SetCompanyName(QStringLiteral("Ägir {Labs}"));
    const QByteArray rtf = sup.HelpText(QStringLiteral("X\\1"));
    // bSeries is True after construction. Marks of the RTF and letters beyond ASCII are escaped
    // so that the title reads as the names are written.
    EXPECT_THAT(rtf.toStdString(),
                HasSubstr("\\cf0\r\n{\\b \\'c4gir \\{Labs\\} X\\\\1 Series Settings Program}"));
    TRichEdit box(nullptr);
    box.LoadRichText(rtf);
    EXPECT_EQ(box.Lines()->Strings().first(), QString::fromUtf8("Ägir {Labs} X\\1 Series "
                                                                "Settings Program"));
}

// The company name appears in both paragraphs, CallHow is placed whole inside the first, and two
// CR LF pairs join the paragraphs.
TEST(TSetupSupporter, TheSupportTextHasTwoParagraphsNamingTheCompanyAndHowToCall) {
    TSetupSupporter sup(nullptr);
    sup.SetCompanyName(QStringLiteral("TORVEN"));
    sup.SetCallHow(QStringLiteral("between 8 am and 5 pm Pacific Time at 1-800-555-0147"));
    EXPECT_EQ(sup.SupportText(),
              "There are several ways to get technical support. First and fastest is to skim "
              "the relevant sections of the manual. However, some questions require personal "
              "assistance, and TORVEN stands ready to provide that help. You can call us "
              "between 8 am and 5 pm Pacific Time at 1-800-555-0147 for any of your product "
              "questions.\r\n\r\nIn order to provide the best and fastest support possible, we "
              "ask that you be at your computer when you call, and have the TORVEN product "
              "manual and Software Master CD at hand.");
}

// The command's caption has no &, so it gets no accelerator. Its owner is the File menu item, not
// the page, and the top-level menus stay as they were.
TEST_F(SupporterTest, TheCardListCommandGoesAboveExitWithoutAnAccelerator) {
    Build();
    EXPECT_EQ(Captions(Page->File1), QStringList({"Display KP4-SS-30 Cards Installed", "&Exit"}));
    TMenuItem* command = Page->File1->Items(0);
    EXPECT_EQ(command->Name(), "DisplayPCI");
    EXPECT_EQ(command->Owner(), Page->File1);
    EXPECT_EQ(Captions(Page->MainMenu1->Items()), QStringList({"&File", "&Help"}));
}

// The menu is matched by exact caption, case and & included. On any mismatch no command is added
// and Exit stays last, yet the card-list window is still built and shown.
TEST_F(SupporterTest, OnlyATopLevelCaptionOfExactlyAmpersandFileTakesTheCommand) {
    struct Case {
        const char* Name;
        const char* Caption; // of the page's first top-level menu
        bool Command;
    };
    const Case cases[] = {
        {"Exact", "&File", true},
        {"WithoutAmpersand", "File", false},
        {"LowerCase", "&file", false},
        {"UpperCase", "&FILE", false},
        {"AmpersandElsewhere", "F&ile", false},
        {"TrailingSpace", "&File ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Page.reset();
        Page = std::make_unique<TCardPageForm>();
        Page->File1->SetCaption(QString::fromUtf8(c.Caption));
        Build();
        // Exit is checked at the last index, so the command, when there is one, must stand before
        // it.
        EXPECT_EQ(Page->File1->Count(), c.Command ? 2 : 1);
        EXPECT_EQ(Page->File1->Items(Page->File1->Count() - 1), Page->Exit1);
        // The card list is built all the same.
        ASSERT_NE(Sup().PCIForm, nullptr);
        EXPECT_TRUE(Sup().PCIForm->Visible());
    }
}

// An &Edit menu is inserted first and a second &File is added last. The command goes into File1,
// the first menu whose caption matches, and neither of the other two items gains anything.
TEST_F(SupporterTest, TheCommandGoesIntoTheFirstFileMenuWhereverItStands) {
    auto* edit = new TMenuItem(Page.get());
    edit->SetCaption(QStringLiteral("&Edit"));
    Page->MainMenu1->Items()->Insert(0, edit);
    auto* secondFile = new TMenuItem(Page.get());
    secondFile->SetCaption(QStringLiteral("&File"));
    Page->MainMenu1->Items()->Add(secondFile);
    Build();
    EXPECT_EQ(edit->Count(), 0);
    EXPECT_EQ(Captions(Page->File1), QStringList({"Display KP4-SS-30 Cards Installed", "&Exit"}));
    EXPECT_EQ(secondFile->Count(), 0);
}

// With no main menu there is no place for the command, yet File1 stays as it was and the card list
// is still shown.
TEST_F(SupporterTest, WithoutAMainMenuTheCardListIsBuiltWithoutCommand) {
    Page->SetMenu(nullptr);
    Build();
    EXPECT_EQ(Page->File1->Count(), 1);
    ASSERT_NE(Sup().PCIForm, nullptr);
    EXPECT_TRUE(Sup().PCIForm->Visible());
}

// Without the handler the build skips the card-list window and never loads the driver library. The
// load flag stays false, the GetNumCards pointer stays null, and the driver was never asked for a
// count, although three cards were set.
TEST_F(SupporterTest, WithoutOnGetCardStringThereIsNoCardListAndTheDriverIsNotLoaded) {
    Sup().OnGetCardString = nullptr;
    Driver->SetNumCards(3);
    const int formsBefore = Screen->FormCount();
    Build();
    EXPECT_EQ(Sup().PCIForm, nullptr);
    EXPECT_EQ(Screen->FormCount(), formsBefore + 2);
    EXPECT_EQ(Captions(Page->File1), QStringList({"&Exit"}));
    EXPECT_EQ(Page->FindComponent(QStringLiteral("PCIForm")), nullptr);
    EXPECT_FALSE(LLBRDLINK::BRDLINKLoaded);
    EXPECT_EQ(LLBRDLINK::GetNumCards, nullptr);
    EXPECT_EQ(Driver->NumCardsCalls(), 0);
    EXPECT_TRUE(Page->Asked.empty());
}

TEST_F(SupporterTest, TheIdleHandlerClearsItselfAndBuildsOnceHoweverOftenTheLoopIsIdle) {
    // The wrapper counts the calls. AppIdle clears OnIdle itself, so 200 ms of idle loop runs it
    // once and builds once: three forms and the command.
    int runs = 0;
    Application->OnIdle = [&](TObject* Sender, bool& Done) {
        ++runs;
        Sup().AppIdle(Sender, Done);
    };
    // The guard clears OnIdle even when a check fails, so a later test does not start with this
    // handler installed.
    const auto clearIdle = qScopeGuard([] { Application->OnIdle = nullptr; });
    const int formsBefore = Screen->FormCount();
    RunEventLoopFor(200);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Application->OnIdle);
    EXPECT_EQ(Screen->FormCount(), formsBefore + 3);
    EXPECT_EQ(Page->File1->Count(), 2);
}

// Both starting values are tried, and AppIdle must hand each one back unchanged.
TEST_F(SupporterTest, TheIdleHandlerLeavesDoneAsItWas) {
    for (const bool given : {false, true}) {
        bool done = given;
        Sup().AppIdle(Application, done);
        EXPECT_EQ(done, given);
    }
}

// The build only starts the timer; the window shows later. After Close it must stay hidden through
// 400 ms of loop, so the timer shows it just once.
TEST_F(SupporterTest, TheHelpWindowOpensByItselfOnceAfterTheBuild) {
    Sup().OnGetCardString = nullptr;
    Build();
    ASSERT_NE(Sup().HelpForm, nullptr);
    // Not during the build: its timer opens it.
    EXPECT_FALSE(Sup().HelpForm->Visible());
    ASSERT_TRUE(WaitUntil([&] { return Sup().HelpForm->Visible(); }));
    Sup().HelpForm->Close();
    EXPECT_FALSE(Sup().HelpForm->Visible());
    RunEventLoopFor(400);
    EXPECT_FALSE(Sup().HelpForm->Visible());
}

// About 100 ms: from the build to the help window shown, well above nothing and well below
// the seconds that a wrong delay would take.
TEST_F(SupporterTest, TheHelpWindowOpensAboutATenthOfASecondAfterTheBuild) {
    Sup().OnGetCardString = nullptr;
    QElapsedTimer clock;
    clock.start();
    Build();
    ASSERT_TRUE(WaitUntil([&] { return Sup().HelpForm->Visible(); }, 3000));
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, 80);
    EXPECT_LE(elapsed, 500);
}

// Showing the help window fails: the error is reported once, and the timer does not go on
// reporting it every 100 ms.
TEST_F(SupporterTest, AHelpWindowThatCannotBeShownIsReportedOnce) {
    // The first timer tick comes after Build returns, so the throwing OnShow set after the build
    // is in place when the timer tries to show the window.
    Sup().OnGetCardString = nullptr;
    std::vector<std::string> reported;
    const TExceptionEvent testsOwn = Application->OnException;
    Application->OnException = [&](TObject*, const std::exception& E) {
        reported.emplace_back(E.what());
    };
    const auto restore = qScopeGuard([&] { Application->OnException = testsOwn; });
    Build();
    // OnShow throws on every attempt, so any further tick would add another report.
    Sup().HelpForm->OnShow = [](TObject*) {
        throw EInvalidOperation(QStringLiteral("the help window cannot be shown"));
    };
    ASSERT_TRUE(WaitUntil([&] { return !reported.empty(); }));
    // 450 ms covers more than four 100 ms ticks, so a timer still running would have reported
    // again.
    RunEventLoopFor(450);
    EXPECT_THAT(reported, ElementsAre("the help window cannot be shown"));
}

TEST_F(SupporterTest, TheHelpTimerStopsOnceTheHelpWindowIsShown) {
    Sup().OnGetCardString = nullptr;
    Build();
    ASSERT_TRUE(WaitUntil([&] { return Sup().HelpForm->Visible(); }));
    // With room for a single timer in the whole program, another window gets one: the
    // supporter's has stopped.
    SetTimerCapacityForTesting(1);
    const auto restore = qScopeGuard([] { SetTimerCapacityForTesting(-1); });
    // A fresh window handle asks for the only timer slot; SetTimer returns nonzero only when it
    // got one.
    HWND other = AllocateHWnd([](TMessage&) {});
    EXPECT_NE(SetTimer(other, 7, 1000), 0u);
    DeallocateHWnd(other);
}

// With no timer available, starting the help timer raises EOutOfResources, and OnException
// receives it as the only report. The header and the help window built before that stay, the
// window is never shown, and OnIdle is already cleared.
TEST_F(SupporterTest, ARefusedTimerReachesTheErrorReportAndTheHelpWindowStaysClosed) {
    Sup().OnGetCardString = nullptr;
    SetTimerCapacityForTesting(0);
    std::vector<std::string> reported;
    const TExceptionEvent testsOwn = Application->OnException;
    Application->OnException = [&](TObject*, const std::exception& E) {
        reported.push_back(E.what());
        EXPECT_NE(dynamic_cast<const EOutOfResources*>(&E), nullptr);
    };
    const auto restore = qScopeGuard([&] {
        SetTimerCapacityForTesting(-1);
        Application->OnException = testsOwn;
        Application->OnIdle = nullptr;
    });
    // The build runs from the idle loop, so the error reaches the application's exception report
    // instead of this test's stack.
    Application->OnIdle = [&](TObject* Sender, bool& Done) { Sup().AppIdle(Sender, Done); };
    RunEventLoopFor(300);
    EXPECT_THAT(reported, ElementsAre("Not enough timers available"));
    // What was built stays.
    EXPECT_EQ(Header(), "KP4-SS-30 Settings Program");
    ASSERT_NE(Sup().HelpForm, nullptr);
    EXPECT_FALSE(Sup().HelpForm->Visible());
    EXPECT_FALSE(Application->OnIdle);
}

// The list is moved before it is closed, so reopening it through the command can be checked to
// keep its place and size, (200, 150, 313, 149), and its text. Closing only hides it; the
// supporter keeps the same pointer.
TEST_F(SupporterTest, CloseButtonsHideTheirWindowAndTheCommandShowsTheCardListAgain) {
    Driver->SetNumCards(1);
    Page->CardTexts = QStringList{"Card A"};
    Build();
    TPCIForm* list = Sup().PCIForm;
    ASSERT_TRUE(list->Visible());
    list->SetBounds(200, 150, list->Width(), list->Height());
    list->CloseButton->Click();
    EXPECT_FALSE(list->Visible());
    EXPECT_EQ(Sup().PCIForm, list);
    Page->File1->Items(0)->Click();
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(list->BoundsRect(), Bounds(200, 150, 313, 149));
    EXPECT_EQ(list->PCIMemo->Lines()->Strings(), QStringList({"Card A"}));

    // The tech window's Close button hides that window in the same way.
    Sup().TechForm->Show();
    Sup().TechForm->CloseButton->Click();
    EXPECT_FALSE(Sup().TechForm->Visible());
}

// CloseButtonClick finds the window through its sender as a control. A menu item is not one, so
// the call raises an error and the card list stays visible.
TEST_F(SupporterTest, CloseButtonClickNeedsAControlAsSender) {
    Build();
    EXPECT_THAT(ErrorOf([&] { Sup().CloseButtonClick(Page->File1); }),
                HasSubstr("needs the button"));
    EXPECT_TRUE(Sup().PCIForm->Visible());
}

// Deleting a window through its own pointer sets the supporter's field to null. The command click
// afterwards must do nothing, since there is no list to show.
TEST_F(SupporterTest, AWindowDestroyedByItsOwnerIsForgotten) {
    Build();
    delete Sup().TechForm;
    EXPECT_EQ(Sup().TechForm, nullptr);
    delete Sup().PCIForm;
    EXPECT_EQ(Sup().PCIForm, nullptr);
    // The command then has nothing to show.
    Page->File1->Items(0)->Click();
}

// The windows and the card-list command outlive a supporter that goes before the main window;
// their Close buttons and the command then do nothing.
TEST_F(SupporterTest, ButtonsAndTheCommandDoNothingOnceTheSupporterIsGone) {
    Driver->SetNumCards(1);
    Page->CardTexts = QStringList{"Card A"};
    Build();
    TPCIForm* list = Sup().PCIForm;
    TTechForm* tech = Sup().TechForm;
    list->CloseButton->Click();
    ASSERT_FALSE(list->Visible());
    tech->Show();
    // Deleting the supporter leaves the page, the menu and the windows in place. The command then
    // leaves the list hidden and the Close button leaves the tech window shown, so the test hides
    // it by hand.
    delete &Sup();

    Page->File1->Items(0)->Click();
    EXPECT_FALSE(list->Visible());
    tech->CloseButton->Click();
    EXPECT_TRUE(tech->Visible());
    tech->Hide();
}

// The page's card text handler destroys part of what the build made, or the whole main window
// with the supporter: the list stops asking, and the build goes on with what is left.
struct DestroyingCase {
    const char* Name;
    const char* Destroys; // "list", "header" or "page"
    std::vector<int> Asked;
};

class SupporterCardTextDestroys : public SupporterTest,
                                  public ::testing::WithParamInterface<DestroyingCase> {};

TEST_P(SupporterCardTextDestroys, TheBuildStopsSafely) {
    const DestroyingCase& c = GetParam();
    Driver->SetNumCards(3);
    std::vector<int> asked;
    const QString what = QString::fromLatin1(c.Destroys);
    Sup().OnGetCardString = [&](TObject*, std::int32_t CardIndex) -> QString {
        asked.push_back(CardIndex);
        // The handler deletes on card 1, the middle of three. Deleting the list or the page stops
        // the asking after index 1, while deleting only the header lets all three cards be asked.
        if (CardIndex == 1) {
            if (what == "list") {
                delete Sup().PCIForm;
            } else if (what == "header") {
                delete Sup().HeaderLabel();
            } else {
                Page.reset();
            }
        }
        return QStringLiteral("Card %1").arg(CardIndex);
    };
    Build();
    EXPECT_EQ(asked, c.Asked);
    // Page is null now and Sup() would dereference it, so nothing more is checked.
    if (what == "page") {
        return;
    }
    if (what == "list") {
        EXPECT_EQ(Sup().PCIForm, nullptr);
        EXPECT_EQ(Header(), "KP4-SS-30 Settings Program");
    } else {
        EXPECT_EQ(Sup().HeaderLabel(), nullptr);
        EXPECT_EQ(Sup().PCIForm->PCIMemo->Lines()->Strings(),
                  QStringList({"Card 0", "Card 1", "Card 2"}));
    }
    // The help window still opens by itself.
    EXPECT_TRUE(WaitUntil([&] { return Sup().HelpForm->Visible(); }));
}

INSTANTIATE_TEST_SUITE_P(Table, SupporterCardTextDestroys,
                         ::testing::Values(DestroyingCase{"TheCardList", "list", {0, 1}},
                                           DestroyingCase{"TheHeaderLine", "header", {0, 1, 2}},
                                           DestroyingCase{"TheMainWindow", "page", {0, 1}}),
                         [](const ::testing::TestParamInfo<DestroyingCase>& info) {
                             return info.param.Name;
                         });

// The owner form is not the application's main window, so BuildWindows creates no form and no
// header, and the owner holds only the supporter.
TEST(TSetupSupporter, WithoutAMainWindowThereIsNothingToBuildOn) {
    auto owner = std::make_unique<TForm>(nullptr);
    auto* sup = new TSetupSupporter(owner.get());
    ASSERT_EQ(Application->MainForm(), nullptr);
    const int formsBefore = Screen->FormCount();
    sup->BuildWindows();
    EXPECT_EQ(Screen->FormCount(), formsBefore);
    EXPECT_EQ(sup->HeaderLabel(), nullptr);
    EXPECT_EQ(owner->ComponentCount(), 1);
}

// Under a translation the header line is worded from the translated templates, chosen whole
// for each case, with the card's name put in; the expected lines are the English ones of the
// table above, marked.
TEST_F(SupporterTest, TheHeaderIsWordedFromTheTranslatedTemplateOfItsCase) {
    struct Case {
        const char* Name;
        bool CardList;
        int Cards;
        bool Series;
        const char* Header;
    };
    const Case cases[] = {
        {"NoCardListPlain", false, 0, false, "«KP4-SS-30 Settings Program»"},
        {"NoCardListSeries", false, 0, true, "«KP4-SS-30 Series Settings Program»"},
        {"FoundPlain", true, 1, false, "«KP4-SS-30 Settings Program»"},
        {"FoundSeries", true, 1, true, "«KP4-SS-30 Series Settings Program»"},
        {"NotFoundPlain", true, 0, false, "«No KP4-SS-30 Found»"},
        {"NotFoundSeries", true, 0, true, "«No KP4-SS-30 Series Card Found»"},
    };
    // While the marking lives, translated texts come back between the two marks. The card name
    // sits inside the marks, so it is put in after the template is translated.
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Page.reset();
        Driver.reset();
        Driver = std::make_unique<BrdlinkStandIn>(BrdlinkStandIn::Kind::Complete);
        Page = std::make_unique<TCardPageForm>();
        Driver->SetNumCards(c.Cards);
        Page->CardTexts = QStringList{"Card A"};
        Sup().SetbSeries(c.Series);
        if (!c.CardList) {
            Sup().OnGetCardString = nullptr;
        }
        Build();
        EXPECT_EQ(Header(), QString::fromUtf8(c.Header));
    }
}

// The company's name is a name and stays as written; the layout's phrase of how to call is a
// shown text of the layout, translated under the context the layout noted it with.
TEST(TSetupSupporter, TheSupportTextIsTranslatedAroundTheCompanyAndTheLayoutsCallPhrase) {
    // The catalog notes callHow under the context CardPage.SetSup. One marking covers
    // TSetupSupporter's own templates and the other only that context, so the call phrase gets its
    // own marks inside the paragraph's marks, while the company name stays unmarked.
    const QString callHow = QStringLiteral("between 8 am and 5 pm Pacific Time at 1-800-555-0147");
    const ProgramCatalog catalog;
    TextCatalog::Note(QStringLiteral("CardPage.SetSup"), callHow);
    const ScopedMarking kit(QStringLiteral("«"), QStringLiteral("»"), {"TSetupSupporter"});
    const ScopedMarking layout(QStringLiteral("‹"), QStringLiteral("›"), {"CardPage.SetSup"});
    TSetupSupporter sup(nullptr);
    sup.SetCompanyName(QStringLiteral("TORVEN"));
    sup.SetCallHow(callHow);
    EXPECT_EQ(sup.SupportText(),
              QString::fromUtf8(
                  "«There are several ways to get technical support. First and fastest is to skim "
                  "the relevant sections of the manual. However, some questions require personal "
                  "assistance, and TORVEN stands ready to provide that help. You can call us "
                  "‹between 8 am and 5 pm Pacific Time at 1-800-555-0147› for any of your product "
                  "questions.»\r\n\r\n«In order to provide the best and fastest support possible, "
                  "we ask that you be at your computer when you call, and have the TORVEN product "
                  "manual and Software Master CD at hand.»"));
}

// A translation may hold any letters and the RTF's own marks: the help text stays RTF of plain
// ASCII that reads back as the translation, every fragment in its colour and weight. The
// expected paragraphs are the hand-worked English ones (with the note and the card list),
// marked where a template or a fragment is translated.
TEST(TSetupSupporter, TheHelpTextStaysValidRtfThatReadsBackAsTheTranslation) {
    struct Case {
        const char* Name;
        const char* Open;
        const char* Close;
        // The marks as RTF, where they stand around the title.
        const char* RtfTitle;
    };
    // Each row gives the marks as they must appear in the RTF title: a Latin-1 letter as a hex
    // escape, a wider character as a Unicode escape with a ? fallback, and RTF braces and
    // backslash each escaped with a backslash.
    const Case cases[] = {
        {"Latin1", "«", "»", "{\\b \\'abTORVEN KP4-SS-30 Settings Program\\'bb}"},
        {"Japanese", "「", "」", "{\\b \\u12300?TORVEN KP4-SS-30 Settings Program\\u12301?}"},
        {"RtfMarks", "{\\", "}", "{\\b \\{\\\\TORVEN KP4-SS-30 Settings Program\\}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString open = QString::fromUtf8(c.Open);
        const QString close = QString::fromUtf8(c.Close);
        const auto m = [&](const QString& Text) { return open + Text + close; };
        const ScopedMarking translation(open, close, {"TSetupSupporter"});
        TSetupSupporter sup(nullptr);
        sup.SetCompanyName(QStringLiteral("TORVEN"));
        sup.SetbSeries(false);
        sup.SetMultiPort(true);
        sup.OnGetCardString = [](TObject*, std::int32_t) { return QString(); };
        const QByteArray rtf = sup.HelpText(QStringLiteral("KP4-SS-30"));

        EXPECT_THAT(rtf.toStdString(), HasSubstr(c.RtfTitle));
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char b) { return b > 0; }))
            << "the RTF holds a byte beyond ASCII";
        // RtfReader parses the RTF into a QTextDocument. Each block is one paragraph, so the empty
        // strings in expected are the blank lines that doubled paragraph marks make.
        QTextDocument document;
        ASSERT_NO_THROW(RtfReader::Read(rtf, document));
        QStringList paragraphs;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            paragraphs.append(block.text());
        }
        // A template is marked as a whole, and fragments inside it, such as the coloured phrases,
        // are marked again, so the marks nest.
        const QStringList expected = {
            m("TORVEN KP4-SS-30 Settings Program"),
            QString(),
            m("This program will help you configure the option jumpers and settings associated "
              "with this product. You should have the product in-hand when first using this "
              "program."),
            QString(),
            m(m("Yellow circles") + " provide information on configuring jumpers and switches."),
            QString(),
            m(m("Blue circles") + " are informational only. They provide information on "
                                  "standard and optional features of the product family."),
            QString(),
            m(m("Red circles") +
              " handle calibration and types of configuration that require "
              "actually controlling the hardware device. Run this settings "
              "program again once the card is installed. Repeat the " +
              m("setup circles") +
              " (using the same settings) to configure this program, then perform the " +
              m("calibration circles") + "."),
            QString(),
            m("Mouse over the highlight circles to see configuration or information popups for " +
              m("setup") + ", " + m("features") + ", and " + m("calibration") +
              ". Click a highlight circle to make its popup remain on-screen. You can have all "
              "or as many of these popups onscreen at the same time as you desire."),
            QString(),
            m(m("Note:") +
              QString::fromUtf8(" Make sure to set the jumpers for each option group \u2014 the "
                                "configuration options for each port are handled identically; "
                                "this program only shows the setup once, but you need to perform "
                                "this setup for each group of options on your device.")),
            QString(),
            m("To see a list of KP4-SS-30 cards installed, click \"" +
              m("Display KP4-SS-30 Cards Installed") + "\" under the File menu."),
            QString(),
            // The document's last block, after the last paragraph mark.
            QString()};
        EXPECT_EQ(paragraphs, expected);

        // The translated fragment keeps the markup around it: "Yellow circles" bold in the
        // second colour, what follows in the text's own colour.
        const QTextBlock yellow = document.findBlockByNumber(4);
        ASSERT_TRUE(yellow.isValid());
        QTextBlock::iterator it = yellow.begin();
        EXPECT_EQ(it.fragment().text(), open);
        EXPECT_NE(it.fragment().charFormat().fontWeight(), QFont::Bold);
        ++it;
        ASSERT_FALSE(it.atEnd());
        EXPECT_EQ(it.fragment().text(), m("Yellow circles"));
        EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
        EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(255, 255, 64));
        ++it;
        ASSERT_FALSE(it.atEnd());
        EXPECT_EQ(it.fragment().text(),
                  " provide information on configuring jumpers and switches." + close);
        EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(64, 64, 64));
    }
}

// The windows' and buttons' captions stay English under a translation (they are shown
// translated); the texts worded for display alone come from the translated templates; the
// "&File" menu is still found and its command by its name.
TEST_F(SupporterTest, UnderATranslationTheCaptionsStayEnglishAndTheWordedTextsAreTranslated) {
    // The window and button captions are stored in English and translated only when shown. The
    // header, the card-list caption, the command and the tech text are worded already translated,
    // and the command is still found by its name and opens the list.
    const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"));
    Driver->SetNumCards(2);
    Page->CardTexts = QStringList{"Card A", "Card B"};
    Build();
    ASSERT_NE(Sup().HelpForm, nullptr);
    ASSERT_NE(Sup().TechForm, nullptr);
    ASSERT_NE(Sup().PCIForm, nullptr);
    EXPECT_EQ(Sup().HelpForm->Caption(), "Instructions for Settings utility");
    EXPECT_EQ(Sup().HelpForm->HelpLabel->Caption(), "How to use this program");
    EXPECT_EQ(Sup().HelpForm->StartButton->Caption(), "Start");
    EXPECT_EQ(Sup().TechForm->Caption(), "Technical Support");
    EXPECT_EQ(Sup().TechForm->CloseButton->Caption(), "Close");
    EXPECT_EQ(Sup().PCIForm->CloseButton->Caption(), "Close");

    EXPECT_EQ(Sup().PCIForm->Caption(), QString::fromUtf8("«KP4-SS-30 Cards installed»"));
    // The page's card texts are the page's own.
    EXPECT_EQ(Sup().PCIForm->PCIMemo->Lines()->Strings(), QStringList({"Card A", "Card B"}));
    EXPECT_EQ(Header(), QString::fromUtf8("«KP4-SS-30 Settings Program»"));
    EXPECT_EQ(Captions(Page->File1),
              QStringList({QString::fromUtf8("«Display KP4-SS-30 Cards Installed»"), "&Exit"}));
    auto* command = qobject_cast<TMenuItem*>(Page->File1->FindComponent("DisplayPCI"));
    ASSERT_NE(command, nullptr);
    Sup().PCIForm->Hide();
    command->Click();
    EXPECT_TRUE(Sup().PCIForm->Visible());
    // Only the first three characters are compared: the opening mark and the start of the support
    // text.
    EXPECT_EQ(Sup().TechForm->TechMemo->Lines()->Strings().first().left(3),
              QString::fromUtf8("«Th"));
}

// Each caption is noted under the class whose code marks it for the translators, so that a
// translation is found where the translators file it.
TEST_F(SupporterTest, TheWindowsCaptionsAreShownTranslatedUnderTheirOwnClasses) {
    // Outside any marking Shown gives the caption back unchanged. Inside a marking limited to the
    // row's context it gives the caption marked, which shows that the caption was noted under that
    // class.
    const ProgramCatalog catalog;
    Build();
    struct Case {
        const char* Context;
        QString Caption;
    };
    const Case cases[] = {
        {"THelpForm", Sup().HelpForm->Caption()},
        {"THelpForm", Sup().HelpForm->HelpLabel->Caption()},
        {"THelpForm", Sup().HelpForm->StartButton->Caption()},
        {"TTechForm", Sup().TechForm->Caption()},
        // The first window to note "Close" gives it its context.
        {"TTechForm", Sup().TechForm->CloseButton->Caption()},
        {"TTechForm", Sup().PCIForm->CloseButton->Caption()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Context + (": " + c.Caption.toStdString()));
        EXPECT_EQ(TextCatalog::Shown(c.Caption), c.Caption);
        const ScopedMarking translation(QStringLiteral("«"), QStringLiteral("»"), {c.Context});
        EXPECT_EQ(TextCatalog::Shown(c.Caption), "«" + c.Caption + "»");
    }
}

// The layout reader notes the values of the properties that a class names as shown texts.
TEST(TSetupSupporter, NamesCallHowAsItsShownText) {
    // ShownTexts is class info naming the property whose value the layout reader notes as a shown
    // text. It must be exactly CallHow, and that property must exist.
    const QMetaObject& meta = TSetupSupporter::staticMetaObject;
    const int index = meta.indexOfClassInfo("ShownTexts");
    ASSERT_GE(index, 0);
    EXPECT_STREQ(meta.classInfo(index).value(), "CallHow");
    EXPECT_GE(meta.indexOfProperty("CallHow"), 0);
}
