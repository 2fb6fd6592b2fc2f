#pragma once
// Translations for tests of the kit's texts, without any translation file of the program:
// MarkingTranslator "translates" every text of its contexts into the English text between two
// marks (for instance "«Done»"), so that a test sees which texts were translated, and under
// which context, and that the rest stayed English. ProgramCatalog makes TextCatalog::Shown
// translate, as it does once the program's translations are installed.

#include "system/TextCatalog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

class MarkingTranslator : public QTranslator {
public:
    // Marks the texts of Contexts; with none, the texts of every context.
    MarkingTranslator(QString Open, QString Close, std::initializer_list<const char*> Contexts = {})
        : FOpen(std::move(Open)), FClose(std::move(Close)), FContexts(Contexts) {}

    QString translate(const char* Context, const char* SourceText, const char* /*Disambiguation*/,
                      int /*N*/) const override {
        if (!FContexts.empty() && !Covers(Context)) {
            return {};
        }
        return FOpen + QString::fromUtf8(SourceText) + FClose;
    }
    bool isEmpty() const override { return false; }

private:
    bool Covers(const char* Context) const {
        for (const char* covered : FContexts) {
            if (qstrcmp(covered, Context) == 0) {
                return true;
            }
        }
        return false;
    }

    QString FOpen;
    QString FClose;
    std::vector<const char*> FContexts;
};

// Installs a MarkingTranslator for its lifetime.
class ScopedMarking {
public:
    ScopedMarking(const QString& Open, const QString& Close,
                  std::initializer_list<const char*> Contexts = {})
        : FTranslator(Open, Close, Contexts) {
        QCoreApplication::installTranslator(&FTranslator);
    }
    ~ScopedMarking() { QCoreApplication::removeTranslator(&FTranslator); }
    ScopedMarking(const ScopedMarking&) = delete;
    ScopedMarking& operator=(const ScopedMarking&) = delete;

private:
    MarkingTranslator FTranslator;
};

// The program's translations "installed" for its lifetime from a German translation file that
// holds no message: TextCatalog::Shown then asks the installed translators, under the context
// each text was noted with, as it does in a translated program. Forgets earlier notes, so that
// a text is looked up under the context the test's own code notes it with.
class ProgramCatalog {
public:
    ProgramCatalog() {
        TextCatalog::ForgetNotes();
        // The file's magic number alone: a valid translation file without messages.
        const QByteArray magic("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd",
                               16);
        QFile file(QDir(FDirectory.path()).filePath(QStringLiteral("settings_de.qm")));
        if (!file.open(QIODevice::WriteOnly) || file.write(magic) != magic.size()) {
            ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
        }
        file.close();
        EXPECT_EQ(TextCatalog::InstallTranslations(QLocale(QLocale::German), FDirectory.path()),
                  "de");
    }
    ~ProgramCatalog() {
        TextCatalog::RemoveTranslations();
        TextCatalog::ForgetNotes();
    }
    ProgramCatalog(const ProgramCatalog&) = delete;
    ProgramCatalog& operator=(const ProgramCatalog&) = delete;

private:
    QTemporaryDir FDirectory;
};
