#pragma once
// The entries of a translation file (.ts) as a translator leaves them, read for the tests.

#include <QString>
#include <vector>

struct TsEntry {
    QString Context;
    QString Source;
    QString Translation;
    QString Type; // "unfinished", "vanished", "obsolete" or empty
};

std::vector<TsEntry> ReadTsEntries(const QString& Path);
// The shipped translation file of a language ("de", "zh_CN").
QString TsPath(const QString& Language);
