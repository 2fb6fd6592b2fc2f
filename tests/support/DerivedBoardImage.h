#pragma once
// A class derived from the board image: the kit recognises a board by its exact class, so
// circles on this one act alone and make no menu entries.

#include "TBoardImage.h"

class TDerivedBoardImage : public TBoardImage {
    Q_OBJECT

public:
    explicit TDerivedBoardImage(TComponent* AOwner) : TBoardImage(AOwner) {}
};
