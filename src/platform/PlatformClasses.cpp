/*
 * Registers three kinds of class in one call: the platform's control classes with the class
 * registry, the bitmap and JPEG graphic classes as picture file formats, and two mouse event types
 * with the layout reader. Each registration is a template call keyed by type and takes no
 * arguments.
 */
#include "PlatformClasses.h"

#include "controls/TButton.h"
#include "controls/TComboBox.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TMainMenu.h"
#include "controls/TMemo.h"
#include "controls/TMenuItem.h"
#include "controls/TRichEdit.h"
#include "controls/TStatusBar.h"
#include "graphics/TBitmap.h"
#include "graphics/TJPEGImage.h"
#include "graphics/TPicture.h"
#include "layout/ClassRegistry.h"
#include "layout/LayoutReader.h"

void RegisterPlatformClasses() {
    ClassRegistry::RegisterClasses<TMainMenu, TMenuItem, TButton, TMemo, TRichEdit, TStatusBar,
                                   TComboBox, TLabel, TImage>();
    TPicture::RegisterFileFormat<TBitmap>();
    TPicture::RegisterFileFormat<TJPEGImage>();
    LayoutReader::RegisterEventType<TMouseEvent>();
    LayoutReader::RegisterEventType<TMouseMoveEvent>();
}
