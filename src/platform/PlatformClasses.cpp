#include "PlatformClasses.h"

#include "ClassRegistry.h"
#include "TBitmap.h"
#include "TComboBox.h"
#include "TImage.h"
#include "TJPEGImage.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TPicture.h"

void RegisterPlatformClasses() {
    ClassRegistry::RegisterClasses<TMainMenu, TMenuItem, TComboBox, TLabel, TImage>();
    TPicture::RegisterFileFormat<TBitmap>();
    TPicture::RegisterFileFormat<TJPEGImage>();
}
