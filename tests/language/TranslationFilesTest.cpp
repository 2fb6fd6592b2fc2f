// The shipped translation files as a translator leaves them: every entry finished, each keeps
// the placeholders of its English and its accelerator rule.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Entry {
    QString Context;
    QString Source;
    QString Translation;
    QString Type; // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Entry> ReadEntries(const QString& Path) {
    QFile file(Path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(Path);
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                entries.push_back(entry);
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.Type = xml.attributes().value(QLatin1String("type")).toString();
            entry.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(Path + u' ' + xml.errorString());
    return entries;
}

QSet<QString> Placeholders(const QString& Text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (auto match = placeholder.globalMatch(Text); match.hasNext();) {
        found.insert(match.next().captured());
    }
    return found;
}

int Accelerators(const QString& Text) {
    QString text = Text;
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(u'&'));
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(TranslationFile, EveryEntryIsFinishedAndKeepsPlaceholdersAndAccelerators) {
    const QString path = QStringLiteral(TRANSLATIONS_DIR "/settings_%1.ts").arg(GetParam());
    const std::vector<Entry> entries = ReadEntries(path);
    ASSERT_GT(entries.size(), 40u) << "too few entries: the file is not the program's";
    for (const Entry& e : entries) {
        if (e.Type == QLatin1String("vanished") || e.Type == QLatin1String("obsolete")) {
            continue;
        }
        SCOPED_TRACE(qPrintable(e.Context + u' ' + e.Source));
        EXPECT_TRUE(e.Type.isEmpty()) << "unfinished";
        EXPECT_FALSE(e.Translation.trimmed().isEmpty());
        EXPECT_EQ(Placeholders(e.Translation), Placeholders(e.Source));
        EXPECT_EQ(Accelerators(e.Translation), Accelerators(e.Source)) << qPrintable(e.Translation);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile,
                         ::testing::Values("de", "fr", "es", "ja", "zh_CN"),
                         [](const auto& Info) { return std::string(Info.param); });
