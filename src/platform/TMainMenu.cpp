/*
 * Creates the menu's parentless root item and marks its handle as the root.
 */
#include "TMainMenu.h"

#include "qt/QtMenuItem.h"

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner) {
    FItems = std::make_unique<TMenuItem>(nullptr);
    FItems->Handle()->SetRoot();
}

TMainMenu::~TMainMenu() = default;
