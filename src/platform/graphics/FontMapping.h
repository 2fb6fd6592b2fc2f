#pragma once
// Which installed font family stands in for a font name that a layout stores. Layouts name
// the fonts of the system they were designed on; those are rarely installed here.

#include <QFont>
#include <QString>

namespace FontMapping {
struct TFontChoice {
    QString Family;
    QFont::StyleHint Hint;
};

// The family to ask Qt for and its style hint. Qt draws the named family when it is installed,
// otherwise its closest installed substitute; names without a substitute of their own get a
// sans-serif. Needs the application object.
TFontChoice ChooseFamily(const QString& LayoutName);
// Makes Qt draw each name of the table that is not installed in its substitute, wherever the
// name comes from (rich text names its own fonts).
void InstallSubstitutions();
} // namespace FontMapping
