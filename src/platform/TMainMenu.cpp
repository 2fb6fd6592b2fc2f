#include "TMainMenu.h"

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner) {
    FItems = std::make_unique<TMenuItem>(nullptr);
    FItems->FIsRoot = true;
}

TMainMenu::~TMainMenu() = default;
