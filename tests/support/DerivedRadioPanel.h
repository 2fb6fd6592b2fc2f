#pragma once
// A class derived from the radio panel whose name differs from it only in the case of one
// letter: the kit recognises the panel by its exact class name, so this one must not count as a
// radio panel.

#include "TRadioPanel.h"

class TRadiopanel : public TRadioPanel {
    Q_OBJECT

public:
    explicit TRadiopanel(TComponent* AOwner) : TRadioPanel(AOwner) {}
};
