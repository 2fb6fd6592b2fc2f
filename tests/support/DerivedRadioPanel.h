#pragma once
// A class derived from the radio panel: the kit recognises the panel by its exact class, so
// this one must not count as a radio panel.

#include "TRadioPanel.h"

class TDerivedRadioPanel : public TRadioPanel {
    Q_OBJECT

public:
    explicit TDerivedRadioPanel(TComponent* AOwner) : TRadioPanel(AOwner) {}
};
