/*
 * Registers the kit's five control classes with the class registry and its two callback types with
 * the layout reader, so that layouts can name them.
 */
#include "SetupCtrls.h"

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TThreeJumper.h"
#include "layout/ClassRegistry.h"
#include "layout/LayoutReader.h"

void RegisterSetupCtrls() {
    ClassRegistry::RegisterClasses<TBoardImage, TBoardHighlight, TRadioPanel, TThreeJumper,
                                   TSetupSupporter>();
    LayoutReader::RegisterEventType<TPCIEvent>();
    LayoutReader::RegisterEventType<TCalibEvent>();
}
