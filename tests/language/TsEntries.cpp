/*
 * Reads a .ts translation file with a streaming XML reader into one TsEntry per message element,
 * each carrying the most recent context name. A failed open or a parse error is recorded as a
 * gtest failure, not thrown, and the entries read so far are returned.
 */
#include "TsEntries.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

std::vector<TsEntry> ReadTsEntries(const QString& Path) {
    QFile file(Path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(Path);
    std::vector<TsEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // An entry is stored only when its message element closes, so the source and
            // translation read inside it are in place.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                entries.push_back(entry);
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Each message starts from an empty entry holding the current context, so a message
            // without a source or translation keeps those fields empty.
            entry = TsEntry{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.Type = xml.attributes().value(QLatin1String("type")).toString();
            // IncludeChildElements takes the text of child elements too, such as a plural
            // translation's forms, instead of stopping with an error; their texts are joined.
            entry.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(Path + u' ' + xml.errorString());
    return entries;
}

QString TsPath(const QString& Language) {
    // TRANSLATIONS_DIR is pasted into the literal at compile time; "de" gives TRANSLATIONS_DIR
    // followed by "/settings_de.ts".
    return QStringLiteral(TRANSLATIONS_DIR "/settings_%1.ts").arg(Language);
}
