#include "system/TextCatalog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

QHash<QString, QByteArray>& Contexts() {
    static QHash<QString, QByteArray> contexts;
    return contexts;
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
    if (!Source.isEmpty()) {
        Contexts().try_emplace(Source, Context.toUtf8());
    }
}

QString TextCatalog::Noted(const char* Context, const char* Source) {
    const QString source = QString::fromUtf8(Source);
    Note(QString::fromUtf8(Context), source);
    return source;
}

QString TextCatalog::Shown(const QString& Source) {
    if (Translators().Program == nullptr) {
        return Source;
    }
    const auto found = Contexts().constFind(Source);
    if (found == Contexts().cend()) {
        return Source;
    }
    return QCoreApplication::translate(found->constData(), Source.toUtf8().constData());
}

QString TextCatalog::InstallTranslations(const QLocale& Locale, const QString& Resources) {
    RemoveTranslations();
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
    Contexts().clear();
}
