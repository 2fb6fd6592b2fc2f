#include "PlatformClasses.h"

#include "ClassRegistry.h"
#include "LayoutReader.h"
#include "TBitmap.h"
#include "TButton.h"
#include "TComboBox.h"
#include "TImage.h"
#include "TJPEGImage.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "TPicture.h"
#include "TRichEdit.h"
#include "TStatusBar.h"

void RegisterPlatformClasses() {
    ClassRegistry::RegisterClasses<TMainMenu, TMenuItem, TButton, TMemo, TRichEdit, TStatusBar,
                                   TComboBox, TLabel, TImage>();
    TPicture::RegisterFileFormat<TBitmap>();
    TPicture::RegisterFileFormat<TJPEGImage>();
    LayoutReader::RegisterEventType<TMouseEvent>();
    LayoutReader::RegisterEventType<TMouseMoveEvent>();
}
