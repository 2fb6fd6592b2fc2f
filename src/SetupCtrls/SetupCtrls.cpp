#include "SetupCtrls.h"

#include "ClassRegistry.h"
#include "LayoutReader.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TThreeJumper.h"

void RegisterSetupCtrls() {
    ClassRegistry::RegisterClasses<TBoardImage, TBoardHighlight, TRadioPanel, TThreeJumper,
                                   TSetupSupporter>();
    LayoutReader::RegisterEventType<TPCIEvent>();
    LayoutReader::RegisterEventType<TCalibEvent>();
}
