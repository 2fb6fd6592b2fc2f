/*
 * Gives the fuzz targets one process-wide application on the offscreen platform, a way to stop on
 * a broken promise, and a way to take a number from an error message.
 */
#include "FuzzSupport.h"

#include "PlatformClasses.h"
#include "RegisterQtWidgetSet.h"
#include "system/TApplication.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

void StartApplication() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RegisterPlatformClasses();
    RegisterQtWidgetSet();
    // Lives as long as the process: every input is read inside it.
    static TApplication application(QStringLiteral("settings_fuzz"));
}

void Finding(const QString& What) {
    std::fprintf(stderr, "\n*** FINDING: %s\n", qPrintable(What));
    std::abort();
}

long long NumberIn(const QString& Message, const QString& Pattern) {
    const QRegularExpression pattern(Pattern);
    const QRegularExpressionMatch match = pattern.match(Message);
    bool ok = false;
    // No match and a capture that is not a whole integer both give -1.
    const long long number = match.hasMatch() ? match.captured(1).toLongLong(&ok) : -1;
    return ok ? number : -1;
}
