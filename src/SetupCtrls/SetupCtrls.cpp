#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"

void RegisterSetupCtrls() {
    ClassRegistry::RegisterClasses<TBoardImage, TBoardHighlight, TRadioPanel, TThreeJumper>();
}
