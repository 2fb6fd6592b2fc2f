/*
 * Drives the shown main window as a user would and reads back what it shows. Each move sets the
 * real cursor, then sends the board or popup the matching mouse or leave message. Each move ends
 * with ProcessEvents, so the page has reacted before the test looks.
 */
#include "HubPage.h"

#include "BackendProbe.h"
#include "system/TScreen.h"

#include <QCursor>
#include <gtest/gtest.h>

const char* NameOf(State S) {
    switch (S) {
    case State::Idle:
        return "Idle";
    case State::Hovering:
        return "Hovering";
    case State::Pinned:
        return "Pinned";
    case State::Held:
        return "Held";
    }
    return "?";
}

QString EntryOf(Spot S) {
    switch (S) {
    case Spot::Upstream:
        return QStringLiteral("&Upstream Connector");
    case Spot::DCPower:
        return QStringLiteral("DC &Power");
    case Spot::UpstreamLEDs:
        return QStringLiteral("Power/Activity &LEDs");
    case Spot::Downstream:
        return QStringLiteral("&Downstream Connectors");
    case Spot::DownstreamLEDs:
        return QStringLiteral("Downstream LEDs");
    }
    return {};
}

HubPage::HubPage() {
    // Off the board and off every popup's place, so that no window opens under it.
    QCursor::setPos(kAway);
    Form = std::make_unique<TMainForm>(nullptr);
    Form->Show();
    // Handles the events that showing queued before the forced paint below.
    ProcessEvents();
    // The first paint prepares the circles and makes the menus.
    BackendProbe::Widget(Form->BoardImage1)->repaint();
}

// The two four-member groups list their circles 0 to 3, and Owner searches them in this order.
std::vector<TBoardHighlight*> HubPage::Members(Spot S) const {
    switch (S) {
    case Spot::Upstream:
        return {Form->USBUpstreamHighlight0};
    case Spot::DCPower:
        return {Form->DCInHighlight};
    case Spot::UpstreamLEDs:
        return {Form->LEDUpstreamHighlight};
    case Spot::Downstream:
        return {Form->USBDownstreamHighlight0, Form->USBDownstreamHighlight1,
                Form->USBDownstreamHighlight2, Form->USBDownstreamHighlight3};
    case Spot::DownstreamLEDs:
        return {Form->LEDDownstreamHighlight0, Form->LEDDownstreamHighlight1,
                Form->LEDDownstreamHighlight2, Form->LEDDownstreamHighlight3};
    }
    return {};
}

TBoardHighlight* HubPage::Owner(Spot S) const {
    for (TBoardHighlight* h : Members(S)) {
        // Any member of the group may have built the popup, so each is asked, and the first that
        // holds one wins.
        if (h->Popup() != nullptr) {
            return h;
        }
    }
    return nullptr;
}

TPopupForm* HubPage::Popup(Spot S) const {
    TBoardHighlight* owner = Owner(S);
    return owner != nullptr ? owner->Popup() : nullptr;
}

// Compares captions exactly, ampersands included, and only on the menu bar's own items.
TMenuItem* HubPage::TypeMenu(const QString& Caption) const {
    const TMenuItem* bar = Form->MainMenu1->Items();
    for (int i = 0; i < bar->Count(); ++i) {
        if (bar->Items(i)->Caption() == Caption) {
            return bar->Items(i);
        }
    }
    return nullptr;
}

// Searches only the entries directly under each bar item and returns the first caption match, bar
// item by bar item.
TMenuItem* HubPage::Entry(const QString& Caption) const {
    const TMenuItem* bar = Form->MainMenu1->Items();
    for (int i = 0; i < bar->Count(); ++i) {
        for (int j = 0; j < bar->Items(i)->Count(); ++j) {
            if (bar->Items(i)->Items(j)->Caption() == Caption) {
                return bar->Items(i)->Items(j);
            }
        }
    }
    return nullptr;
}

QStringList HubPage::CheckedEntries() const {
    QStringList checked;
    const TMenuItem* bar = Form->MainMenu1->Items();
    for (int i = 0; i < bar->Count(); ++i) {
        for (int j = 0; j < bar->Items(i)->Count(); ++j) {
            if (bar->Items(i)->Items(j)->Checked()) {
                checked.append(bar->Items(i)->Items(j)->Caption());
            }
        }
    }
    return checked;
}

// Counts over every form the screen knows, so visible popups of any group are included.
int HubPage::VisiblePopups() const {
    int count = 0;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        if (qobject_cast<TPopupForm*>(Screen->Forms(i)) != nullptr && Screen->Forms(i)->Visible()) {
            ++count;
        }
    }
    return count;
}

void HubPage::MoveOnto(TBoardHighlight* H) {
    MoveOnBoard(CentreOf(H->BoundsRect()));
}

void HubPage::MoveOffCircles() {
    MoveOnBoard(kOffCircles);
}

void HubPage::Click(TBoardHighlight* H) {
    // Moves onto the circle first so that the press lands on a circle already hovered, then
    // presses and releases at the same client point.
    const TPoint p = CentreOf(H->BoundsRect());
    MoveOnBoard(p);
    BackendProbe::Mouse(Board(), WM_LBUTTONDOWN, 0, p);
    BackendProbe::Mouse(Board(), WM_LBUTTONUP, 0, p);
    ProcessEvents();
}

void HubPage::MoveIntoPopup(Spot S) {
    TPopupForm* popup = Popup(S);
    // A fatal assertion here returns only from this helper, so a caller should check for failures
    // before going on.
    ASSERT_NE(popup, nullptr);
    // The cursor is placed before the leave is sent, so whatever runs on the leave already finds
    // it over the popup.
    QCursor::setPos(CentreOf(popup->BoundsRect()));
    BackendProbe::LeaveWindow(Board());
    ProcessEvents();
}

void HubPage::MoveOutOfPopup(Spot S) {
    TPopupForm* popup = Popup(S);
    ASSERT_NE(popup, nullptr);
    QCursor::setPos(kAway);
    BackendProbe::LeaveWindow(popup);
    ProcessEvents();
}

void HubPage::MoveWithinPopup(Spot S) {
    TPopupForm* popup = Popup(S);
    ASSERT_NE(popup, nullptr);
    QCursor::setPos(popup->DoneButton()->ClientToScreen(TPoint(5, 5)));
    BackendProbe::LeaveWindow(popup->StatusMemo());
    ProcessEvents();
}

void HubPage::CloseBox(Spot S) {
    TPopupForm* popup = Popup(S);
    ASSERT_NE(popup, nullptr);
    // Closes the popup's window as its close box would, not through the form's own buttons.
    BackendProbe::Window(popup)->close();
    ProcessEvents();
}

void HubPage::Choose(const QString& EntryCaption) {
    TMenuItem* entry = Entry(EntryCaption);
    ASSERT_NE(entry, nullptr) << qPrintable(EntryCaption);
    BackendProbe::Action(entry)->trigger();
    ProcessEvents();
}

void HubPage::MoveOnBoard(const TPoint& P) {
    // The same point goes to the cursor in screen coordinates and to the move message in the
    // board's client coordinates.
    QCursor::setPos(Board()->ClientToScreen(P));
    BackendProbe::Mouse(Board(), WM_MOUSEMOVE, 0, P);
    ProcessEvents();
}

void HubPage::PressButton(Spot S, TButton* (TPopupForm::*Button)() const) {
    TPopupForm* popup = Popup(S);
    ASSERT_NE(popup, nullptr);
    (popup->*Button)()->Click();
    ProcessEvents();
}
