#pragma once
// A class derived from the board image whose name differs from it only in the case of one
// letter: the kit recognises a board by its exact class name, so circles on this one act alone
// and make no menu entries.

#include "TBoardImage.h"

class TBoardimage : public TBoardImage {
    Q_OBJECT

public:
    explicit TBoardimage(TComponent* AOwner) : TBoardImage(AOwner) {}
};
