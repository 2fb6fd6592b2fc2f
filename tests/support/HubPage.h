#pragma once
// The real hub board page with a hand on the mouse: the main window built from its stored
// layout, shown offscreen and painted once, and the moves, clicks and menu choices a user
// makes on its circles and their popups.

#include "TPopupForm.h"
#include "TestSupport.h"
#include "template.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TMenuItem;

// The groups of the page, as the layout makes them.
enum class Spot { Upstream, DCPower, UpstreamLEDs, Downstream, DownstreamLEDs };

inline constexpr Spot kAllSpots[] = {Spot::Upstream, Spot::DCPower, Spot::UpstreamLEDs,
                                     Spot::Downstream, Spot::DownstreamLEDs};

// What a group shows: the four states that a group of circles can be in.
enum class State { Idle, Hovering, Pinned, Held };

const char* NameOf(State S);
// The caption of each group's entry in its type menu.
QString EntryOf(Spot S);

class HubPage {
public:
    HubPage();

    TBoardImage* Board() const { return Form->BoardImage1; }
    std::vector<TBoardHighlight*> Members(Spot S) const;
    // The member that built the group's popup, if any.
    TBoardHighlight* Owner(Spot S) const;
    TPopupForm* Popup(Spot S) const;

    TMenuItem* TypeMenu(const QString& Caption) const;
    TMenuItem* Entry(const QString& Caption) const;
    QStringList CheckedEntries() const;
    int VisiblePopups() const;

    // The mouse moves onto the middle of a circle, as the board's window reports it.
    void MoveOnto(TBoardHighlight* H);
    // The mouse moves to a place of the board where no circle is.
    void MoveOffCircles();
    void Click(TBoardHighlight* H);
    // The mouse leaves the board's window into the group's popup, which lies above it.
    void MoveIntoPopup(Spot S);
    // The mouse goes from the group's popup to a place away from it.
    void MoveOutOfPopup(Spot S);
    // Inside the popup, from its text box onto a button: the text box's leave reaches the popup.
    void MoveWithinPopup(Spot S);
    void Done(Spot S) { PressButton(S, &TPopupForm::DoneButton); }
    void Previous(Spot S) { PressButton(S, &TPopupForm::PreviousButton); }
    void Next(Spot S) { PressButton(S, &TPopupForm::NextButton); }
    // The window's close box.
    void CloseBox(Spot S);
    void Choose(const QString& EntryCaption);

    std::unique_ptr<TMainForm> Form;
    // Bottom left of the screen: on the main window, below the board.
    static constexpr QPoint kAway{2, 1020};
    // A place of the board where no circle is, in the board's client coordinates.
    static constexpr TPoint kOffCircles{300, 20};

private:
    void MoveOnBoard(const TPoint& P);
    void PressButton(Spot S, TButton* (TPopupForm::*Button)() const);
};
