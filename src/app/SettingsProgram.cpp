#include "SettingsProgram.h"

#include "Exception.h"
#include "PlatformClasses.h"
#include "SetupCtrls.h"
#include "TApplication.h"
#include "TJPEGImage.h"
#include "TPicture.h"
#include "template.h"

int RunSettings(const std::function<void()>& BeforeRun) {
    // The JPEG graphic must be known before the layout that holds the photograph is read.
    TPicture::RegisterFileFormat<TJPEGImage>();
    RegisterPlatformClasses();
    RegisterSetupCtrls();

    TApplication application;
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
