#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"

void RegisterSetupCtrls() { ClassRegistry::RegisterClasses<TBoardImage, TBoardHighlight>(); }
