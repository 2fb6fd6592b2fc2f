#pragma once
// A highlight circle on the board image. Only what the board image drives is here so far:
// the platform's mouse-enter and mouse-leave handling and the click notification.

#include "TGraphicControl.h"

class TBoardHighlight : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    explicit TBoardHighlight(TComponent* AOwner);
};
