#pragma once
// A form's main menu: a root item whose children are the menu bar's entries. A form whose
// Menu is this shows the entries in its Qt menu bar.

#include "controls/TMenuItem.h"

class TMainMenu : public TComponent {
    Q_OBJECT

public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // The root item, owned by this menu.
    TMenuItem* Items() const { return FItems.get(); }

private:
    std::unique_ptr<TMenuItem> FItems;
};
