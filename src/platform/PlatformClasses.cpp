#include "PlatformClasses.h"

#include "ClassRegistry.h"
#include "TBitmap.h"
#include "TJPEGImage.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TPicture.h"

void RegisterPlatformClasses() {
    ClassRegistry::RegisterClasses<TMainMenu, TMenuItem>();
    TPicture::RegisterFileFormat<TBitmap>();
    TPicture::RegisterFileFormat<TJPEGImage>();
}
