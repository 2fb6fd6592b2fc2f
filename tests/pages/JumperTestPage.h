#pragma once
// A window with a radio panel holding four jumpers, one per orientation, read from a stored
// layout. Each click on a jumper prints "<name> <state>" on standard output, so that a test
// driving the real window can tell the state from outside.

#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "controls/TForm.h"

class TJumperTestPage : public TForm {
    Q_OBJECT
    Q_PROPERTY(TRadioPanel* JumperPanel MEMBER JumperPanel)

public:
    explicit TJumperTestPage(TComponent* AOwner);

    TRadioPanel* JumperPanel = nullptr;

    Q_INVOKABLE void JumperClick(TObject* Sender);
};
