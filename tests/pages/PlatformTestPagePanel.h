#pragma once
// A panel of the platform test page that reports the leave notifications its window procedure
// hears, as TPlatformTestPageForm does.

#include "controls/TCustomPanel.h"

class TPlatformTestPagePanel : public TCustomPanel {
    Q_OBJECT

public:
    explicit TPlatformTestPagePanel(TComponent* AOwner);

    void WndProc(TMessage& Message) override;
};
