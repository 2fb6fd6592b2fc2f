#pragma once
// A settings page that words installed cards: its setup supporter (the hub board's values)
// has OnGetCardString, which names card 0 "A", card 1 "" and card 2 "C", so that the card
// list and its "&File" command exist. Once the supporter has built its windows, the page
// prints "header: <the header line's text>" on standard output, so that a test driving the
// real window can read the line from outside.

#include "TSetupSupporter.h"
#include "controls/TForm.h"
#include "controls/TMainMenu.h"

class TCardListTestPage : public TForm {
    Q_OBJECT
    Q_PROPERTY(TMainMenu* MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(TSetupSupporter* SetSup MEMBER SetSup)

public:
    explicit TCardListTestPage(TComponent* AOwner);

    TMainMenu* MainMenu1 = nullptr;
    TSetupSupporter* SetSup = nullptr;

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void Exit1Click(TObject* Sender);
    Q_INVOKABLE QString GetCardString(TObject* Sender, int CardIndex);
};
