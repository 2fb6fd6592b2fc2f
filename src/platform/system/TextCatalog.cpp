#include "system/TextCatalog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace {

struct Origin {
    QByteArray Context;
    // The caption as noted, for a text noted as a caption without its "&".
    QString Caption;
};

QHash<QString, Origin>& Origins() {
    static QHash<QString, Origin> origins;
    return origins;
}

// Japanese and Chinese captions carry their accelerator after the word, as "電源(&P)"; without
// accelerators the whole mark goes.
QString WithoutAcceleratorMarks(QString Caption) {
    static const QRegularExpression trailingMark(QStringLiteral("\\s*\\(&[^)]\\)"));
    Caption.remove(trailingMark);
    Caption.remove(u'&');
    return Caption;
}

struct Installed {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Toolkit;
};

Installed& Translators() {
    static Installed installed;
    return installed;
}

// "settings_zh_CN.qm" gives "zh_CN".
QString LanguageOf(const QTranslator& Translator) {
    const QString base = QFileInfo(Translator.filePath()).completeBaseName();
    return base.mid(base.indexOf(u'_') + 1);
}

} // namespace

void TextCatalog::Note(const QString& Context, const QString& Source) {
    // A text noted before keeps its first context, and its form without "&" was noted with it.
    if (Source.isEmpty() || Origins().contains(Source)) {
        return;
    }
    const QByteArray context = Context.toUtf8();
    const auto noteOnce = [](const QString& Text, Origin Where) {
        if (!Origins().contains(Text)) {
            Origins().insert(Text, std::move(Where));
        }
    };
    noteOnce(Source, Origin{context, {}});
    if (Source.contains(u'&')) {
        QString plain = Source;
        plain.remove(u'&');
        noteOnce(plain, Origin{context, Source});
    }
}

QString TextCatalog::Noted(const char* Context, const char* Source) {
    const QString source = QString::fromUtf8(Source);
    Note(QString::fromUtf8(Context), source);
    return source;
}

QString TextCatalog::Shown(const QString& Source) {
    const auto found = Origins().constFind(Source);
    if (found == Origins().cend()) {
        return Source;
    }
    if (found->Caption.isEmpty()) {
        return QCoreApplication::translate(found->Context.constData(), Source.toUtf8().constData());
    }
    const QString translated = QCoreApplication::translate(found->Context.constData(),
                                                           found->Caption.toUtf8().constData());
    return translated == found->Caption ? Source : WithoutAcceleratorMarks(translated);
}

QString TextCatalog::ShownLines(const QString& Source) {
    QStringList lines = Source.split(u'\n');
    for (QString& line : lines) {
        const bool carriageReturn = line.endsWith(u'\r');
        line = Shown(carriageReturn ? line.chopped(1) : line) +
               (carriageReturn ? QStringLiteral("\r") : QString());
    }
    return lines.join(u'\n');
}

QString TextCatalog::InstallTranslations(const QLocale& Locale, const QString& Resources) {
    RemoveTranslations();
    // Under the C locale a user asks for the program's own texts, whatever LANGUAGE lists.
    if (Locale.language() == QLocale::C) {
        return {};
    }
    // Qt walks the locale's languages in order (for the desktop's: LANGUAGE, then LC_ALL,
    // LC_MESSAGES, LANG) and tries "de_DE" before "de"; a language the program lacks falls
    // through to English. "zh_TW" finds no "zh_CN": Traditional Chinese readers get English.
    auto program = std::make_unique<QTranslator>();
    if (!program->load(Locale, QStringLiteral("settings"), QStringLiteral("_"), Resources)) {
        return {};
    }
    const QString language = LanguageOf(*program);
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral("qtbase_") + language, Resources)) {
        QCoreApplication::installTranslator(toolkit.get());
        Translators().Toolkit = std::move(toolkit);
    }
    QCoreApplication::installTranslator(program.get());
    Translators().Program = std::move(program);
    return language;
}

void TextCatalog::RemoveTranslations() {
    Installed& installed = Translators();
    for (auto* translator : {installed.Program.get(), installed.Toolkit.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    installed = Installed();
}

void TextCatalog::ForgetNotes() {
    Origins().clear();
}
