#include "PlatformClasses.h"

#include "ClassRegistry.h"
#include "TButton.h"
#include "TMainMenu.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "TStatusBar.h"

void RegisterPlatformClasses() {
    ClassRegistry::RegisterClasses<TMainMenu, TMenuItem, TButton, TMemo, TStatusBar>();
}
