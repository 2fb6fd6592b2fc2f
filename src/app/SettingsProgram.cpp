#include "SettingsProgram.h"

#include "PlatformChoice.h"
#include "PlatformClasses.h"
#include "RegisterQtWidgetSet.h"
#include "SetupCtrls.h"
#include "system/Exception.h"
#include "system/TApplication.h"
#include "system/TextCatalog.h"
#include "template.h"

#include <QLocale>

int RunSettings(const std::function<void()>& BeforeRun) {
    // The graphic classes must be known before the layout that holds the pictures is read, and
    // the widget set before the application object is made.
    RegisterQtWidgetSet();
    RegisterPlatformClasses();
    RegisterSetupCtrls();

    ApplyPlatformChoice();
    TApplication application(QStringLiteral("Settings"));
    Application->SetDesktopEntry(QStringLiteral(SETTINGS_APP_ID));
    // Before any window is made: every text is translated as it is shown.
    TextCatalog::InstallTranslations(QLocale::system(), QStringLiteral(":/i18n"));
    Application->Initialize();
    try {
        Application->CreateForm(MainForm);
    } catch (const std::exception& e) {
        // The layout is part of the program; without it there is no window to go on with.
        Application->ShowException(e);
        return 1;
    }
    if (BeforeRun) {
        BeforeRun();
    }
    return Application->Run();
}
