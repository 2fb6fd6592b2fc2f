#pragma once
// Shown texts in the user's language. The model keeps its texts in English: the page finds its
// windows and menus by their English captions. The widget set asks here for the text it shows.
// A translation is looked up by the text alone, under the context the text was noted with: the
// component's path in the layout for the layout's texts, the class for the kit's own captions.

#include <QString>

class QLocale;

class TextCatalog {
public:
    // Notes where an English text comes from; the first note of a text wins, so that a text
    // copied into another control (a title into a menu entry) is shown as at its origin.
    static void Note(const QString& Context, const QString& Source);
    // Notes and returns the text, for captions written in code.
    static QString Noted(const char* Context, const char* Source);
    // The text in the user's language: its translation under its noted context, else itself.
    // A noted caption shown without its "&" (a title in a window's caption) is found too, and
    // shown without the translation's accelerator.
    static QString Shown(const QString& Source);
    // A text of several lines, each shown as Shown gives it.
    static QString ShownLines(const QString& Source);

    // Installs the program's translations and Qt's own from Resources (":/i18n") for the first
    // of Locale's languages that the program has, and returns that language's file suffix
    // ("de", "zh_CN"); an empty result means English, which needs no translation.
    static QString InstallTranslations(const QLocale& Locale, const QString& Resources);
    // Takes the installed translations out again, for tests that switch languages.
    static void RemoveTranslations();
    // Forgets every note, for tests that read layouts of their own.
    static void ForgetNotes();
};
