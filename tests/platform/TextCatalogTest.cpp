/*
 * Checks the text catalog, which records English texts under a context as they are noted and, when
 * asked what to show, looks them up through the translators installed on the application.
 * TableTranslator stands in for a compiled translation with a fixed map of (context, text) pairs.
 * The fixture installs one per test and forgets all notes before and after, so noted texts do not
 * carry over between tests. Cases cover lookup by the first noted context, captions shown without
 * their accelerator, line-by-line lookup, the layout reader noting texts under a component path,
 * widgets showing translations while the model keeps English, and label auto-sizing.
 */
#include "system/TextCatalog.h"
#include "BackendProbe.h"
#include "TestForm.h"
#include "TestSupport.h"
#include "controls/TButton.h"
#include "controls/TComboBox.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TMemo.h"
#include "controls/TMenuItem.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMap>
#include <QPair>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Translates only the (context, text) pairs it is given, as a compiled translation does.
class TableTranslator : public QTranslator {
public:
    // The table is taken by value and moved into the member.
    explicit TableTranslator(QMap<QPair<QString, QString>, QString> Table)
        : FTable(std::move(Table)) {}
    // A QTranslator that loaded no file reports itself empty; this one always says it has entries.
    bool isEmpty() const override { return false; }
    QString translate(const char* Context, const char* Source, const char* /*Disambiguation*/,
                      int /*N*/) const override {
        // A missing pair yields an empty string, which QCoreApplication::translate treats as no
        // translation, falling back to the source text; disambiguation and plural count are
        // ignored.
        return FTable.value({QString::fromUtf8(Context), QString::fromUtf8(Source)});
    }

private:
    QMap<QPair<QString, QString>, QString> FTable;
};

class TextCatalogTest : public ::testing::Test {
protected:
    // The catalog's notes are static state, so each test starts with none.
    void SetUp() override { TextCatalog::ForgetNotes(); }
    void TearDown() override {
        // Only tests that called Translate have a translator; it is taken off the application
        // before the unique_ptr deletes it.
        if (FTranslator) {
            QCoreApplication::removeTranslator(FTranslator.get());
        }
        TextCatalog::ForgetNotes();
    }
    void Translate(QMap<QPair<QString, QString>, QString> Table) {
        FTranslator = std::make_unique<TableTranslator>(std::move(Table));
        QCoreApplication::installTranslator(FTranslator.get());
    }

private:
    std::unique_ptr<TableTranslator> FTranslator;
};

} // namespace

// Form.Help1 and Form.Other note the same English, so the lookup has to choose between two
// contexts; the inline notes on the cases give the expected outcome of each.
TEST_F(TextCatalogTest, ATextIsFoundUnderTheContextItWasFirstNotedWith) {
    TextCatalog::Note(QStringLiteral("Form.Help1"), QStringLiteral("&Help"));
    TextCatalog::Note(QStringLiteral("Form.Other"), QStringLiteral("&Help"));
    TextCatalog::Note(QStringLiteral("Form.Panel"), QStringLiteral("Untranslated line"));
    // Form.Stray exists only in the translator and is never noted, so Shown must not find its
    // entry.
    Translate({{{"Form.Help1", "&Help"}, "&Hilfe"},
               {{"Form.Other", "&Help"}, "&Andere"},
               {{"Form.Stray", "Never noted"}, "Nie notiert"}});

    struct Case {
        const char* Shown;
        const char* Expected;
    };
    const Case cases[] = {
        {"&Help", "&Hilfe"},                        // the first note wins
        {"Untranslated line", "Untranslated line"}, // noted, not translated: English
        {"Never noted", "Never noted"},             // translated somewhere, never noted
        {"", ""},
    };
    for (const Case& c : cases) {
        // Streaming c.Shown names the failing case in the test output.
        EXPECT_EQ(TextCatalog::Shown(QString::fromUtf8(c.Shown)), QString::fromUtf8(c.Expected))
            << c.Shown;
    }
}

// A window's caption shows a title without its "&"; the translation's accelerator goes too,
// also the trailing "(&P)" that Japanese and Chinese captions carry.
TEST_F(TextCatalogTest, ACaptionShownWithoutItsAcceleratorLosesTheTranslationsToo) {
    TextCatalog::Note(QStringLiteral("A"), QStringLiteral("DC &Power"));
    TextCatalog::Note(QStringLiteral("B"), QStringLiteral("&Downstream Connectors"));
    TextCatalog::Note(QStringLiteral("C"), QStringLiteral("Power/Activity &LEDs"));
    Translate({{{"A", "DC &Power"}, QStringLiteral("直流電源(&P)")},
               {{"B", "&Downstream Connectors"}, QStringLiteral("&Downstream-Anschlüsse")}});

    // The caption is found by dropping the "&" from the noted text; its translation then loses the
    // whole "(&P)" suffix, and the German one below loses its plain "&".
    EXPECT_EQ(TextCatalog::Shown(QStringLiteral("DC Power")), QStringLiteral("直流電源"));
    // With the accelerator kept, the translation comes back unchanged, suffix included.
    EXPECT_EQ(TextCatalog::Shown(QStringLiteral("DC &Power")), QStringLiteral("直流電源(&P)"));
    EXPECT_EQ(TextCatalog::Shown(QStringLiteral("Downstream Connectors")),
              QStringLiteral("Downstream-Anschlüsse"));
    // Without a translation the caption is shown as the model has it.
    EXPECT_EQ(TextCatalog::Shown(QStringLiteral("Power/Activity LEDs")),
              QStringLiteral("Power/Activity LEDs"));
}

TEST_F(TextCatalogTest, EachLineOfATextIsShownByItself) {
    TextCatalog::Note(QStringLiteral("P"), QStringLiteral("First line"));
    // Both lines share context P; "Second line" is never noted, so it stays English.
    TextCatalog::Note(QStringLiteral("P"), QStringLiteral("Third line"));
    Translate({{{"P", "First line"}, "Erste Zeile"}, {{"P", "Third line"}, "Dritte Zeile"}});

    // Each line is looked up by itself, and CRLF separators come back as they went in.
    EXPECT_EQ(TextCatalog::ShownLines(QStringLiteral("First line\r\nSecond line\r\nThird line")),
              QStringLiteral("Erste Zeile\r\nSecond line\r\nDritte Zeile"));
    // LF separators and a trailing newline are kept too, whatever the order of the lines.
    EXPECT_EQ(TextCatalog::ShownLines(QStringLiteral("Third line\nFirst line\n")),
              QStringLiteral("Dritte Zeile\nErste Zeile\n"));
}

// The layout's shown texts are noted under the path of their component as the layout nests
// it; names, fonts and other strings are not texts a user reads.
TEST_F(TextCatalogTest, TheLayoutReaderNotesShownTextsUnderTheirComponentsPath) {
    TTestForm form;
    form.LoadLayout(QStringLiteral(R"(object TestForm1: TTestForm
  Caption = 'Window'
  Font.Name = 'Tahoma'
  object Jack: TImage
    Hint = 'Power jack'
  end
  object Choice: TComboBox
    Items.Strings = (
      'Bus Powered'
      'Power Jack')
  end
  object Menu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = '&Exit'
      end
    end
  end
end
)"));
    // The Tahoma and Jack entries would surface as "Wrong" if the reader noted font names or
    // component names; contexts follow the nesting, so Exit1 sits under
    // TestForm1.Menu1.File1.Exit1.
    Translate({{{"TestForm1", "Window"}, "Fenster"},
               {{"TestForm1.Jack", "Power jack"}, "Netzbuchse"},
               {{"TestForm1.Choice", "Bus Powered"}, "Bus-versorgt"},
               {{"TestForm1.Choice", "Power Jack"}, "Netzbuchse"},
               {{"TestForm1.Menu1.File1", "&File"}, "&Datei"},
               {{"TestForm1.Menu1.File1.Exit1", "&Exit"}, "&Beenden"},
               {{"TestForm1", "Tahoma"}, "Wrong"},
               {{"TestForm1", "Jack"}, "Wrong"}});

    const std::pair<const char*, const char*> cases[] = {
        {"Window", "Fenster"},
        {"Power jack", "Netzbuchse"},
        {"Bus Powered", "Bus-versorgt"},
        {"Power Jack", "Netzbuchse"},
        {"&File", "&Datei"},
        {"&Exit", "&Beenden"},
        {"Tahoma", "Tahoma"},
        {"Jack", "Jack"},
    };
    // Shown takes only the English text; the context comes from whatever the reader noted.
    for (const auto& [english, shown] : cases) {
        EXPECT_EQ(TextCatalog::Shown(QString::fromUtf8(english)), QString::fromUtf8(shown))
            << english;
    }
}

// A form's window may exist before its layout is read: the caption it gets as the layout is
// read is already the translation.
TEST_F(TextCatalogTest, AWindowShowsItsLayoutsTextsTranslatedAsTheyAreRead) {
    // The translator is installed before the form exists and the layout is read, so the texts are
    // already translated when the form is shown.
    Translate({{{"TestForm1", "Window"}, "Fenster"},
               {{"TestForm1.Choice", "Bus Powered"}, "Bus-versorgt"}});
    TTestForm form;
    form.LoadLayout(QStringLiteral(R"(object TestForm1: TTestForm
  Caption = 'Window'
  object Choice: TComboBox
    Items.Strings = (
      'Bus Powered')
  end
end
)"));
    auto* choice = qobject_cast<TComboBox*>(form.FindComponent(QStringLiteral("Choice")));
    ASSERT_NE(choice, nullptr);
    form.Show();
    // BackendProbe reads the backend window's title, not the model's caption.
    EXPECT_EQ(BackendProbe::Window(&form)->windowTitle(), QStringLiteral("Fenster"));
    EXPECT_EQ(BackendProbe::ComboBox(choice)->itemText(0), QStringLiteral("Bus-versorgt"));
}

// The model keeps its English; what the toolkit shows is the translation.
TEST_F(TextCatalogTest, TheWidgetSetShowsTranslationsAndTheModelKeepsItsEnglish) {
    // The texts are noted under Ctx up front, because the controls below are built in code, not
    // read from a layout.
    TextCatalog::Note(QStringLiteral("Ctx"), QStringLiteral("&Close"));
    TextCatalog::Note(QStringLiteral("Ctx"), QStringLiteral("Setup"));
    TextCatalog::Note(QStringLiteral("Ctx"), QStringLiteral("Bus Powered"));
    TextCatalog::Note(QStringLiteral("Ctx"), QStringLiteral("One line"));
    TextCatalog::Note(QStringLiteral("Ctx"), QStringLiteral("&File"));
    TextCatalog::Note(QStringLiteral("Ctx"), QStringLiteral("Power jack"));
    Translate({{{"Ctx", "&Close"}, "&Schließen"},
               {{"Ctx", "Setup"}, "Einrichtung"},
               {{"Ctx", "Bus Powered"}, "Bus-versorgt"},
               {{"Ctx", "One line"}, "Eine Zeile"},
               {{"Ctx", "&File"}, "&Datei"},
               {{"Ctx", "Power jack"}, "Netzbuchse"}});

    TTestForm form;
    form.SetCaption(QStringLiteral("Setup"));
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetCaption(QStringLiteral("&Close"));
    auto* box = new TComboBox(&form);
    box->SetParent(&form);
    box->Items()->Add(QStringLiteral("Bus Powered"));
    box->Items()->Add(QStringLiteral("Power Screw Terminal"));
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->Lines()->Add(QStringLiteral("One line"));
    memo->Lines()->Add(QStringLiteral("Another line"));
    auto* menu = new TMainMenu(&form);
    auto* file = new TMenuItem(menu);
    file->SetCaption(QStringLiteral("&File"));
    menu->Items()->Add(file);
    form.SetMenu(menu);
    auto* jack = new TImage(&form);
    jack->SetParent(&form);
    jack->SetHint(QStringLiteral("Power jack"));
    form.Show();

    EXPECT_EQ(BackendProbe::Window(&form)->windowTitle(), QStringLiteral("Einrichtung"));
    EXPECT_EQ(qobject_cast<QPushButton*>(BackendProbe::Widget(button))->text(),
              QStringLiteral("&Schließen"));
    QComboBox* shownBox = BackendProbe::ComboBox(box);
    ASSERT_EQ(shownBox->count(), 2);
    EXPECT_EQ(shownBox->itemText(0), QStringLiteral("Bus-versorgt"));
    // This item was never noted, so it shows in English.
    EXPECT_EQ(shownBox->itemText(1), QStringLiteral("Power Screw Terminal"));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(BackendProbe::Widget(memo))->toPlainText(),
              QStringLiteral("Eine Zeile\nAnother line"));
    EXPECT_EQ(BackendProbe::Action(file)->text(), QStringLiteral("&Datei"));
    QAccessibleInterface* jackAccessible = BackendProbe::Accessible(jack);
    ASSERT_NE(jackAccessible, nullptr);
    // The image's hint reaches assistive technology as its accessible name, translated.
    EXPECT_EQ(jackAccessible->text(QAccessible::Name), QStringLiteral("Netzbuchse"));

    // The model's getters still return the English that was set.
    EXPECT_EQ(form.Caption(), QStringLiteral("Setup"));
    EXPECT_EQ(button->Caption(), QStringLiteral("&Close"));
    EXPECT_EQ(box->Items()->Strings().at(0), QStringLiteral("Bus Powered"));
    EXPECT_EQ(file->Caption(), QStringLiteral("&File"));
    EXPECT_EQ(jack->Hint(), QStringLiteral("Power jack"));
}

// A label that sizes itself measures the text it shows, not the model's.
TEST_F(TextCatalogTest, AnAutoSizedLabelTakesTheWidthOfItsTranslation) {
    TTestForm form;
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(QStringLiteral("Start"));
    // The English width is measured before any translation is installed.
    const int englishWidth = label->Width();

    TextCatalog::Note(QStringLiteral("Ctx"), QStringLiteral("Go"));
    // "Go" maps to three copies of "Start" with spaces between, so an auto-sized label showing it
    // must be more than twice the width of "Start".
    Translate({{{"Ctx", "Go"}, "Start Start Start"}});
    label->SetCaption(QStringLiteral("Go"));
    EXPECT_GT(label->Width(), 2 * englishWidth);
}
