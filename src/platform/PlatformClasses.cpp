#include "PlatformClasses.h"

#include "ClassRegistry.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

void RegisterPlatformClasses() {
    ClassRegistry::RegisterClasses<TMainMenu, TMenuItem>();
}
