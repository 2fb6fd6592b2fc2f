// The page in each of its languages, and in a pseudo-language 40 % longer than English: every
// text of every window shown, in the font that draws it, within its control, with one
// accelerator per caption and none twice in a menu; the page's own lookups by English still
// work; and English shows exactly the texts it always had.

#include "BackendProbe.h"
#include "HubPage.h"
#include "PseudoTranslator.h"
#include "THelpForm.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"
#include "TestSupport.h"
#include "TsEntries.h"
#include "controls/TLabel.h"
#include "system/TApplication.h"
#include "system/TScreen.h"
#include "system/TextCatalog.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::UnorderedElementsAreArray;

namespace {

// One parameter of PageInLanguage; SetUp tells the pseudo-language apart by its null Locale, and
// the English-only test by an empty Picked.
struct Language {
    const char* Name;
    // The locale the desktop gives, or nullptr for the pseudo-language.
    const char* Locale;
    // The translation the program picks for it; empty for English.
    const char* Picked;
};

// gtest calls this to print the parameter in failure messages, which otherwise would show the
// struct's bytes.
void PrintTo(const Language& L, std::ostream* Out) {
    *Out << L.Name;
}

// Chinese is the only row whose pick keeps the region ("zh_CN"); Pseudo has both pointers null, so
// it installs PseudoTranslator and never compares a pick.
const Language kLanguages[] = {
    {"English", "en_US", ""},     {"German", "de_DE", "de"},   {"French", "fr_FR", "fr"},
    {"Spanish", "es_ES", "es"},   {"Japanese", "ja_JP", "ja"}, {"Chinese", "zh_CN", "zh_CN"},
    {"Pseudo", nullptr, nullptr},
};

// Texts that are names, not words: they read the same in every language.
const QSet<QString> kNames{QStringLiteral("VEXT"), QStringLiteral("VBUS")};

// "&&" is parked as \x01 so that removing single ampersands does not eat it, then restored as one
// literal "&": "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save &
// Quit". A text that already holds \x01 would have it turned into "&".
QString WithoutMnemonic(QString Text) {
    Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    Text.remove(u'&');
    Text.replace(u'\x01', u'&');
    return Text;
}

// The characters of Text that Font, with the fonts the system falls back to, has no glyph for.
QString MissingGlyphs(const QString& Text, const QFont& Font) {
    QString missing;
    // Each line or paragraph is laid out on its own; the result is built from whole lines, so it
    // serves as a yes-or-no test and a message, not as a list of characters.
    for (const QString& line : Text.split(QRegularExpression(QStringLiteral("[\r\n\u2029]+")))) {
        QTextLayout layout(line, Font);
        layout.beginLayout();
        // Lines are created until the layout runs out of text, because glyphRuns only covers text
        // that has been laid into lines.
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyph index 0 is a font's missing-glyph glyph, so a run containing it means some
            // character of the line found no glyph even after fallback; the line is appended once
            // per such run.
            if (run.glyphIndexes().contains(0)) {
                missing += line;
            }
        }
    }
    return missing;
}

// Reads the layouts the text box's document already holds, so the check uses the fonts and formats
// the box actually draws with.
QString MissingGlyphs(const QTextDocument& Document) {
    QString missing;
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        for (const QGlyphRun& run : block.layout()->glyphRuns()) {
            if (run.glyphIndexes().contains(0)) {
                missing += block.text();
            }
        }
    }
    return missing;
}

// What one window shows, gathered from the toolkit's widgets and the page's own painted labels.
struct Shown {
    // Titles are window captions; Buttons keep the raw text with its "&"; MenuBar holds only the
    // bar's top entries, not submenu entries; Problems holds one readable message per failed
    // check.
    QStringList Titles;
    QStringList Buttons;
    QStringList ComboItems;
    QStringList MenuBar;
    QStringList Problems;
};

// Walks the visible entries of one menu level and recurses into submenus, naming the path as "menu
// bar>File". The set of accelerator letters is fresh for each level, so one letter may recur in
// different submenus but not within one; only the top call passes Bar as true.
void CheckMenu(const QString& Where, const QList<QAction*>& Actions, const QFont& Font, Shown& Out,
               bool Bar) {
    QSet<QChar> mnemonics;
    for (QAction* action : Actions) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        const QString text = action->text();
        if (Bar) {
            Out.MenuBar << text;
        }
        if (!MissingGlyphs(WithoutMnemonic(text), Font).isEmpty()) {
            Out.Problems << Where + QStringLiteral(": no glyph in menu entry ") + text;
        }
        // A literal "&&" also counts as two here.
        if (text.count(u'&') > 1) {
            Out.Problems << Where + QStringLiteral(": more than one & in ") + text;
        }
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) {
            // The mnemonic sequence reads like "Alt+F"; its last character is the letter,
            // upper-cased so that "&file" and "&File" count as the same accelerator.
            const QChar letter = key.toString().back().toUpper();
            if (mnemonics.contains(letter)) {
                Out.Problems << Where + QStringLiteral(": accelerator ") + letter +
                                    QStringLiteral(" twice, at ") + text;
            }
            mnemonics.insert(letter);
        }
        if (action->menu() != nullptr) {
            CheckMenu(Where + u'>' + WithoutMnemonic(text), action->menu()->actions(),
                      action->menu()->font(), Out, false);
        }
    }
}

// The text without its "&" is measured in the button's font against the contents rectangle the
// style gives for the button's current size; for example, a width of 80 in room 72 gives "button
// Next needs 80 pixels, has 72".
void CheckButton(const QPushButton* Button, Shown& Out) {
    const QString text = WithoutMnemonic(Button->text());
    Out.Buttons << Button->text();
    QStyleOptionButton option;
    option.initFrom(Button);
    option.text = Button->text();
    const QRect room =
        Button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, Button);
    const int width = QFontMetrics(Button->font()).horizontalAdvance(text);
    if (width > room.width()) {
        Out.Problems << QStringLiteral("button %1 needs %2 pixels, has %3")
                            .arg(text)
                            .arg(width)
                            .arg(room.width());
    }
    if (!MissingGlyphs(text, Button->font()).isEmpty()) {
        Out.Problems << QStringLiteral("no glyph in button ") + text;
    }
}

// Every item is measured, not only the current one, because any item can become the one shown in
// the edit field. SC_All lets the style compute the sub-control rectangles before the edit field
// is asked for.
void CheckComboBox(const QComboBox* Box, Shown& Out) {
    QStyleOptionComboBox option;
    option.initFrom(Box);
    option.editable = Box->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect field = Box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, Box);
    for (int i = 0; i < Box->count(); ++i) {
        const QString item = Box->itemText(i);
        Out.ComboItems << item;
        const int width = QFontMetrics(Box->font()).horizontalAdvance(item);
        if (width > field.width()) {
            Out.Problems << QStringLiteral("selection box item %1 needs %2 pixels, has %3")
                                .arg(item)
                                .arg(width)
                                .arg(field.width());
        }
        if (!MissingGlyphs(item, Box->font()).isEmpty()) {
            Out.Problems << QStringLiteral("no glyph in item ") + item;
        }
    }
}

// A text box wraps its lines and scrolls up and down; it never needs to scroll sideways.
void CheckTextBox(const QAbstractScrollArea* Box, const QTextDocument& Document, Shown& Out) {
    // The first 30 characters are only there to name the box in messages.
    const QString start = Document.toPlainText().left(30);
    // A horizontal scroll bar maximum above zero means some content is wider than the viewport,
    // that is, a line did not wrap.
    if (Box->horizontalScrollBar()->maximum() > 0) {
        Out.Problems << QStringLiteral("text box scrolls sideways: ") + start;
    }
    if (!MissingGlyphs(Document).isEmpty()) {
        Out.Problems << QStringLiteral("no glyph in text box: ") + MissingGlyphs(Document);
    }
}

// The caption is checked in the application's default font, since the title has no widget font of
// its own. findChildren returns every descendant, not just direct children; hidden widgets are
// skipped because they show nothing. Widgets of other kinds are not checked.
void CheckWidgets(const QWidget* Window, Shown& Out) {
    Out.Titles << Window->windowTitle();
    if (!MissingGlyphs(Window->windowTitle(), QApplication::font()).isEmpty()) {
        Out.Problems << QStringLiteral("no glyph in caption ") + Window->windowTitle();
    }
    for (const QWidget* widget : Window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            CheckMenu(QStringLiteral("menu bar"), bar->actions(), bar->font(), Out, true);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            CheckButton(button, Out);
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            CheckComboBox(box, Out);
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
            CheckTextBox(plain, *plain->document(), Out);
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) {
            CheckTextBox(rich, *rich->document(), Out);
        }
    }
}

// The page paints its labels itself, in the label's own font.
void CheckLabels(const TWinControl* Parent, Shown& Out) {
    // TLabel is not a widget, so it cannot be found through findChildren; the page's own control
    // tree is walked instead, through ControlCount and Controls.
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        const TControl* control = Parent->Controls(i);
        if (!control->Visible()) {
            continue;
        }
        if (const auto* label = qobject_cast<const TLabel*>(control)) {
            // The caption is passed through TextCatalog::Shown, as it is when painted, so the
            // translated text is measured, not the stored English.
            const QString text = WithoutMnemonic(TextCatalog::Shown(label->Caption()));
            const QFont font = label->Font()->ToQFont();
            const int width = QFontMetrics(font).horizontalAdvance(text);
            // A label that wraps may take more lines, so only its glyphs are checked, not its
            // width.
            if (!label->WordWrap() && width > label->Width()) {
                Out.Problems << QStringLiteral("label %1 needs %2 pixels, has %3")
                                    .arg(text)
                                    .arg(width)
                                    .arg(label->Width());
            }
            if (!MissingGlyphs(text, font).isEmpty()) {
                Out.Problems << QStringLiteral("no glyph in label ") + text;
            }
        }
        // Windowed controls may hold labels of their own, so the walk recurses into them.
        if (const auto* windowed = qobject_cast<const TWinControl*>(control)) {
            CheckLabels(windowed, Out);
        }
    }
}

class PageInLanguage : public ::testing::TestWithParam<Language> {
protected:
    // The pseudo-language bypasses the program's catalog. Every real language goes through it, and
    // the ASSERT stops the test when the locale picks another translation than expected, before
    // any page is built.
    void SetUp() override {
        if (GetParam().Locale == nullptr) {
            FPseudo = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(FPseudo.get());
        } else {
            ASSERT_EQ(
                TextCatalog::InstallTranslations(QLocale(QString::fromLatin1(GetParam().Locale)),
                                                 QStringLiteral(":/i18n")),
                QString::fromLatin1(GetParam().Picked));
        }
    }
    // Both translators are removed, so the next parameter starts from the program's English texts.
    void TearDown() override {
        if (FPseudo) {
            QCoreApplication::removeTranslator(FPseudo.get());
        }
        TextCatalog::RemoveTranslations();
    }

    // The page with every popup open, the help window shown and the support window opened.
    Shown OpenEverything(HubPage& Page) {
        // Choosing each spot's entry opens its popup; a missing popup is reported with the entry's
        // text but does not stop the scan.
        for (Spot spot : kAllSpots) {
            Page.Choose(EntryOf(spot));
            EXPECT_NE(Page.Popup(spot), nullptr) << qPrintable(EntryOf(spot));
        }
        // The supporter builds the header, the help and the support window when the program's
        // loop first goes idle, which only a waiting loop does.
        TSetupSupporter* supporter = Page.Form->SetSup;
        Application->SetMainFormForTesting(Page.Form.get());
        const auto helpShown = [&] {
            return supporter->HelpForm != nullptr && supporter->HelpForm->Visible();
        };
        // Waits up to 100 rounds of 30 ms, about three seconds, ending early once the help window
        // is visible.
        for (int i = 0; i < 100 && !helpShown(); ++i) {
            RunEventLoopFor(30);
        }
        // The main form is set only for this wait and cleared again afterwards.
        Application->SetMainFormForTesting(nullptr);
        EXPECT_TRUE(helpShown());
        // The technical support window may not exist; it is shown, and so checked, only when the
        // supporter made one.
        if (supporter->TechForm != nullptr) {
            supporter->TechForm->Show();
        }
        // Lets the shows and layouts settle before any widget is measured.
        ProcessEvents();
        Shown shown;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            // Top-level menu windows are skipped; menu entries are checked through the menu bar's
            // actions instead.
            if (window->isVisible() && qobject_cast<const QMenu*>(window) == nullptr) {
                CheckWidgets(window, shown);
            }
        }
        // The page's forms are walked again, this time for the labels the page paints itself.
        for (int i = 0; i < Screen->FormCount(); ++i) {
            if (Screen->Forms(i)->Visible()) {
                CheckLabels(Screen->Forms(i), shown);
            }
        }
        return shown;
    }

private:
    // Owns the pseudo translator while it is installed; TearDown uninstalls it before the fixture
    // destroys it.
    std::unique_ptr<PseudoTranslator> FPseudo;
};

} // namespace

// Besides finding no problems, this checks that the scan really saw widgets: at least 17 buttons
// and 3 selection box items.
TEST_P(PageInLanguage, EveryTextIsShownWholeInAFontThatHasItsGlyphs) {
    HubPage page;
    const Shown shown = OpenEverything(page);
    EXPECT_THAT(shown.Problems, ::testing::IsEmpty());
    EXPECT_GE(shown.Buttons.size(), 5 * 3 + 2);
    EXPECT_GE(shown.ComboItems.size(), 3);
}

// The page finds its windows and menus by their English captions: a popup by its caption and
// Tag, the type menus before "&Help", "&File" for the card list. The model keeps them English.
TEST_P(PageInLanguage, ThePagesLookupsByEnglishCaptionStillWork) {
    HubPage page;
    for (const QString caption : {QStringLiteral("&Settings"), QStringLiteral("&Options"),
                                  QStringLiteral("&Help"), QStringLiteral("&File")}) {
        // A caption counts as found either as a type menu or as an exact top-level item of
        // MainMenu1, with its "&" included.
        EXPECT_TRUE(page.TypeMenu(caption) != nullptr ||
                    page.Form->MainMenu1->Items()->FindExact(caption) != nullptr)
            << qPrintable(caption);
    }
    for (Spot spot : kAllSpots) {
        page.Choose(EntryOf(spot));
        TPopupForm* popup = page.Popup(spot);
        ASSERT_NE(popup, nullptr) << qPrintable(EntryOf(spot));
        // The popup's caption is the English entry with its accelerators removed, whatever
        // language is installed.
        EXPECT_EQ(popup->Caption(), TBoardHighlight::StripAccelerators(EntryOf(spot)));
        // Choosing again finds the same window by its caption and brings it back.
        page.Choose(EntryOf(spot));
        // The second choice must return the same window, not a new one.
        EXPECT_EQ(page.Popup(spot), popup);
    }
}

TEST_P(PageInLanguage, EveryTextIsInTheLanguageOrIsAName) {
    // Only English has an empty Picked; the pseudo-language, whose Picked is null, runs this test,
    // and none of its texts can equal the English because Pseudo adds a tail to every non-empty
    // text.
    if (GetParam().Picked != nullptr && *GetParam().Picked == '\0') {
        GTEST_SKIP() << "English is the page's own language";
    }
    HubPage page;
    const Shown shown = OpenEverything(page);
    // Any shown text equal to one of these was left untranslated.
    const QStringList english{"Setup",
                              "Upstream Connector",
                              "DC Power",
                              "Power/Activity LEDs",
                              "Downstream Connectors",
                              "Downstream LEDs",
                              "Instructions for Settings utility",
                              "Technical Support",
                              "Previous",
                              "Next",
                              "Done",
                              "Start",
                              "Close",
                              "Bus Powered",
                              "Power Screw Terminal",
                              "Power Jack",
                              "&File",
                              "&Settings",
                              "&Options",
                              "&Help"};
    // Words that a language writes as English does ("Options" in French) are translated too.
    QSet<QString> same = kNames;
    // For a real language, entries its translation file leaves identical to the English are
    // allowed, both with and without their "&"; the pseudo-language allows only the names.
    if (GetParam().Locale != nullptr) {
        for (const TsEntry& e : ReadTsEntries(TsPath(QString::fromLatin1(GetParam().Picked)))) {
            if (e.Translation == e.Source) {
                same << e.Source << QString(e.Source).remove(u'&');
            }
        }
    }
    // Only texts collected from widgets are checked here; painted labels add problems but no texts
    // to Shown.
    for (const QStringList* texts :
         {&shown.Titles, &shown.Buttons, &shown.ComboItems, &shown.MenuBar}) {
        for (const QString& text : *texts) {
            // A text fails only when it is one of the English texts and is not allowed to stay the
            // same.
            EXPECT_FALSE(english.contains(text) && !same.contains(text)) << qPrintable(text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PageInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// English, and any language the program lacks, shows exactly the texts the page always had.
TEST(PageInEnglish, ShowsTheTextsItAlwaysHad) {
    // pt_BR has no translation, so the catalog picks nothing and the page stays in English.
    ASSERT_TRUE(
        TextCatalog::InstallTranslations(QLocale(QStringLiteral("pt_BR")), QStringLiteral(":/i18n"))
            .isEmpty());
    HubPage page;
    page.Choose(EntryOf(Spot::DCPower));
    Shown shown;
    // Only the main form and the DC Power popup are read, so each list must hold exactly these
    // texts, in any order and each once.
    CheckWidgets(BackendProbe::Window(page.Form.get()), shown);
    CheckWidgets(BackendProbe::Window(page.Popup(Spot::DCPower)), shown);
    EXPECT_THAT(shown.Titles, UnorderedElementsAreArray({"Setup", "DC Power"}));
    EXPECT_THAT(shown.MenuBar,
                UnorderedElementsAreArray({"&File", "&Settings", "&Options", "&Help"}));
    EXPECT_THAT(shown.Buttons, UnorderedElementsAreArray({"Previous", "Next", "Done"}));
    EXPECT_THAT(shown.ComboItems,
                UnorderedElementsAreArray({"Bus Powered", "Power Screw Terminal", "Power Jack"}));
    TextCatalog::RemoveTranslations();
}

// The desktop's locale picks the translation: the language and its region's variants; the
// C locale, other languages and Traditional Chinese get English.
TEST(LanguageChoice, TheDesktopsLocalePicksTheTranslation) {
    // Region variants pick their language's file, except Chinese, where only zh_CN has one and
    // zh_TW and zh_HK get English, shown as an empty pick.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "de"},    {"de_AT", "de"}, {"de_CH", "de"}, {"fr_FR", "fr"},
        {"fr_CA", "fr"},    {"es_ES", "es"}, {"es_MX", "es"}, {"ja_JP", "ja"},
        {"zh_CN", "zh_CN"}, {"zh_TW", ""},   {"zh_HK", ""},   {"en_US", ""},
        {"en_GB", ""},      {"pt_BR", ""},   {"C", ""},       {"nl_NL", ""},
    };
    for (const auto& [locale, picked] : cases) {
        EXPECT_EQ(TextCatalog::InstallTranslations(QLocale(QString::fromLatin1(locale)),
                                                   QStringLiteral(":/i18n")),
                  QString::fromLatin1(picked))
            << locale;
        // Removed after each locale so that the next one starts with nothing installed.
        TextCatalog::RemoveTranslations();
    }
}

// Qt's own texts (the error box's buttons) come in the same language.
TEST(LanguageChoice, QtsOwnTextsComeInTheSameLanguage) {
    // Installing German also brings Qt's own German texts; after removal the same lookup gives
    // back the source text, so removal takes Qt's translation away too.
    TextCatalog::InstallTranslations(QLocale(QStringLiteral("de_DE")), QStringLiteral(":/i18n"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    TextCatalog::RemoveTranslations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
