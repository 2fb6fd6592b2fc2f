/*
 * Creates the menu's root item with no owner and marks its widget-set object as the root.
 */
#include "controls/TMainMenu.h"

#include "ws/WSMenuItem.h"

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner) {
    FItems = std::make_unique<TMenuItem>(nullptr);
    FItems->Handle(Badge<TMainMenu>())->SetRoot();
}

TMainMenu::~TMainMenu() = default;
