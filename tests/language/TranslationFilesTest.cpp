// The shipped translation files as a translator leaves them: every entry finished, each keeps
// the placeholders of its English and its accelerator rule.

#include "TsEntries.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Collects the set of "%" followed by digits or "n"; being a set, order and repetition do not
// count, so "%1 of %2" matches "%2 von %1".
QSet<QString> Placeholders(const QString& Text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (auto match = placeholder.globalMatch(Text); match.hasNext();) {
        found.insert(match.next().captured());
    }
    return found;
}

// Drops literal "&&" first and counts the single ampersands left: "Save && &Quit" gives 1.
int Accelerators(const QString& Text) {
    QString text = Text;
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(u'&'));
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(TranslationFile, EveryEntryIsFinishedAndKeepsPlaceholdersAndAccelerators) {
    const std::vector<TsEntry> entries = ReadTsEntries(TsPath(QString::fromLatin1(GetParam())));
    // ReadTsEntries only records a failed open and then returns what it read, so requiring over 40
    // entries makes a missing or foreign file fail here rather than pass with nothing checked.
    ASSERT_GT(entries.size(), 40u) << "too few entries: the file is not the program's";
    for (const TsEntry& e : entries) {
        // Vanished and obsolete entries are no longer used by the program, so their state is not
        // checked.
        if (e.Type == QLatin1String("vanished") || e.Type == QLatin1String("obsolete")) {
            continue;
        }
        SCOPED_TRACE(qPrintable(e.Context + u' ' + e.Source));
        // Any other type, such as "unfinished", fails the entry.
        EXPECT_TRUE(e.Type.isEmpty()) << "unfinished";
        EXPECT_FALSE(e.Translation.trimmed().isEmpty());
        EXPECT_EQ(Placeholders(e.Translation), Placeholders(e.Source));
        EXPECT_EQ(Accelerators(e.Translation), Accelerators(e.Source)) << qPrintable(e.Translation);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile,
                         ::testing::Values("de", "fr", "es", "ja", "zh_CN"),
                         [](const auto& Info) { return std::string(Info.param); });
