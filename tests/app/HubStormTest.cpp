// A storm on the real hub board page: a long, seeded pseudo-random sequence of what a user
// does (moves over circles and popups, clicks, buttons, menu commands, close boxes, window
// activation, DC power choices), checked after every single event against a model worked out
// from the page's rules, not from the code: the group states with their check marks, which
// window is active, whether the help and support windows show, and the DC power mapping.
//
// A failure names the seed, the event's number and the events before it; the same seed
// replays the same sequence. HUB_STORM_SEED picks another seed to explore with.

#include "BackendProbe.h"
#include "HubPage.h"
#include "THelpForm.h"
#include "TTechForm.h"
#include "TestSupport.h"
#include "system/TApplication.h"
#include "system/TScreen.h"
#include "template.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kDefaultSeed = 20240917;
constexpr int kEvents = 100000;
constexpr std::size_t kEventsShownOnFailure = 20;
constexpr int kLeastPerRow = 100;

std::uint32_t Seed() {
    if (const char* text = std::getenv("HUB_STORM_SEED")) {
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    }
    return kDefaultSeed;
}

std::string Text(const QString& S) {
    return S.toStdString();
}

// ---- The rows of the group state table that the storm must pass through -------------------

enum class Row {
    EnterIdle,          // Idle -> Hovering: the mouse enters any member
    ClickHovering,      // Hovering -> Pinned: a click on any member
    LeaveHoveringOut,   // Hovering -> Idle: the mouse leaves the circle, not into the popup
    LeaveHoveringIn,    // Hovering -> Held: the mouse leaves the circle into the popup
    LeaveHeldPopup,     // Held -> Idle: a leave reaches the popup, the cursor outside it
    PopupCloses,        // Hovering, Pinned, Held -> Idle: Done, close box, entry, Previous, Next
    EntryOrShowFirst,   // Idle, Hovering -> Pinned: an unchecked entry, or WM_SHOWFIRST
    PinnedIgnoresMouse, // Pinned, Held: entering or leaving a member changes nothing
    ActivationFollows,  // popup visible: activated or deactivated, the state stays
    Count
};

constexpr std::array<const char*, static_cast<std::size_t>(Row::Count)> kRowNames = {
    "Idle -> Hovering (mouse enters a member)",
    "Hovering -> Pinned (click on a member)",
    "Hovering -> Idle (mouse leaves, not into the popup)",
    "Hovering -> Held (mouse leaves into the popup)",
    "Held -> Idle (mouse leaves the popup)",
    "Hovering/Pinned/Held -> Idle (the popup closes)",
    "Idle/Hovering -> Pinned (unchecked entry or WM_SHOWFIRST)",
    "Pinned/Held unchanged (mouse enters or leaves a member)",
    "unchanged (popup activated or deactivated)",
};

// ---- What the page should show, worked out from its rules ----------------------------------

// The type menus' entries in menu order, as the circles' child order makes them.
const std::vector<Spot> kOptionsMenu = {Spot::Upstream, Spot::UpstreamLEDs, Spot::Downstream,
                                        Spot::DownstreamLEDs};
const std::vector<Spot> kSettingsMenu = {Spot::DCPower};

const std::vector<Spot>& TypeMenuOf(Spot S) {
    return S == Spot::DCPower ? kSettingsMenu : kOptionsMenu;
}

bool Inside(const TRect& R, const QPoint& P) {
    return P.x() >= R.Left && P.x() < R.Right && P.y() >= R.Top && P.y() < R.Bottom;
}

// A window whose activation the storm follows: the main window, the help and support
// windows, the DC power box's drop-down list, or a group's popup.
struct Window {
    enum class Kind { None, Main, Help, Support, BoxList, Popup };
    Kind Is = Kind::None;
    Spot Group = Spot::Upstream; // Kind::Popup

    static Window PopupOf(Spot S) { return {Kind::Popup, S}; }
    bool operator==(const Window& Other) const {
        return Is == Other.Is && (Is != Kind::Popup || Group == Other.Group);
    }
};

std::string NameOf(const Window& W) {
    switch (W.Is) {
    case Window::Kind::None:
        return "none";
    case Window::Kind::Main:
        return "the main window";
    case Window::Kind::Help:
        return "the help window";
    case Window::Kind::Support:
        return "the support window";
    case Window::Kind::BoxList:
        return "the DC power box's list";
    case Window::Kind::Popup:
        return "popup " + Text(EntryOf(W.Group));
    }
    return "?";
}

// Which window is active, as the offscreen window system and the program see it. The window
// system's rules, found by trying them on plain Qt windows:
// - Showing a window and bringing it to the front ask for its activation; giving a control in
//   it the focus asks only when the window is not the application's active window. The request
//   is taken only when it names another window than the one the window system focused last: a
//   window that was hidden while active and is shown again stays inactive until another window
//   had the focus in between.
// - A drop-down list asks for its activation as it opens; the storm's list closes at once, and
//   the window system handles the request only after that. The closed list then is the
//   application's active window, and the form that was active hears that it no longer is.
// - Hiding the active window leaves no window active.
// The program hears each change of the application's active window: the window that gains it
// becomes the active form, and the one that loses it stops being active. A report that the
// storm hands to one form straight sets or clears that form's state alone.
class Activation {
public:
    void Requested(const Window& W) {
        if (FFocus == W || FApplication == W) {
            FFocus = W;
            return;
        }
        FFocus = W;
        const Window previous = FApplication;
        FApplication = W;
        if (W.Is != Window::Kind::BoxList) {
            FProgram = W;
        } else if (FProgram == previous) {
            FProgram = {};
        }
    }
    void Focused(const Window& W) {
        if (!(FApplication == W)) {
            Requested(W);
        }
    }
    void Hidden(const Window& W) {
        if (FApplication == W) {
            FApplication = {};
            if (FProgram == W) {
                FProgram = {};
            }
        }
    }
    void Reported(const Window& W, bool Active) {
        if (Active) {
            FProgram = W;
        } else if (FProgram == W) {
            FProgram = {};
        }
    }
    const Window& Application() const { return FApplication; }
    const Window& Program() const { return FProgram; }

private:
    Window FFocus;
    Window FApplication;
    Window FProgram;
};

// The group states, the windows and the DC power box as the page's rules say they follow from
// each notification. Every change of a group is tallied by the row of the table it takes.
class Expected {
public:
    // The page as it starts: the main window shown, then the help window that the supporter's
    // timer opens.
    explicit Expected(const HubPage& Page) : FPage(Page) {
        FWindows.Requested({Window::Kind::Main});
        Show(Window::Kind::Help);
    }

    State Of(Spot S) const { return FStates.at(Index(S)); }
    int Item() const { return FItem; }

    void Enter(Spot S) {
        State& s = At(S);
        if (s == State::Idle) {
            s = State::Hovering;
            Tally(Row::EnterIdle);
            FWindows.Requested(Window::PopupOf(S));
        } else if (s == State::Pinned || s == State::Held) {
            Tally(Row::PinnedIgnoresMouse);
        }
    }
    // The mouse leaves a member of S; the cursor is already where it went.
    void LeaveCircle(Spot S, const QPoint& Cursor) {
        State& s = At(S);
        if (s == State::Hovering) {
            if (CursorInPopup(S, Cursor)) {
                s = State::Held;
                Tally(Row::LeaveHoveringIn);
                FWindows.Focused(Window::PopupOf(S));
            } else {
                s = State::Idle;
                Tally(Row::LeaveHoveringOut);
                FWindows.Hidden(Window::PopupOf(S));
            }
        } else if (s == State::Pinned || s == State::Held) {
            Tally(Row::PinnedIgnoresMouse);
        }
    }
    // A leave notification reaches the popup of S.
    void LeavePopup(Spot S, const QPoint& Cursor) {
        State& s = At(S);
        if (s == State::Held && !CursorInPopup(S, Cursor)) {
            s = State::Idle;
            Tally(Row::LeaveHeldPopup);
            FWindows.Hidden(Window::PopupOf(S));
        }
    }
    void Click(Spot S) {
        State& s = At(S);
        if (s == State::Hovering) {
            s = State::Pinned;
            Tally(Row::ClickHovering);
        } else if (s == State::Idle) {
            // The mouse rests on a circle whose popup was closed from the keyboard: the click
            // brings the popup back, pinned.
            s = State::Pinned;
            ++FDetails["click on a circle of an Idle group -> Pinned"];
            FWindows.Requested(Window::PopupOf(S));
        }
        // Pinning gives the popup the focus, in every state.
        FWindows.Focused(Window::PopupOf(S));
    }
    void Close(Spot S, const std::string& How) {
        State& s = At(S);
        if (s != State::Idle) {
            ++FDetails["closed by " + How + " from " + NameOf(s)];
            s = State::Idle;
            Tally(Row::PopupCloses);
            FWindows.Hidden(Window::PopupOf(S));
        }
    }
    void ChooseEntry(Spot S) {
        if (At(S) == State::Pinned || At(S) == State::Held) {
            Close(S, "its checked entry");
        } else {
            OpenPinned(S, "unchecked entry");
        }
    }
    // Previous (-1) or Next (+1) in the popup of S.
    void Step(Spot S, int Direction) {
        const std::vector<Spot>& menu = TypeMenuOf(S);
        const int n = static_cast<int>(menu.size());
        const int j = static_cast<int>(std::find(menu.begin(), menu.end(), S) - menu.begin());
        const Spot target = menu.at(((j + Direction) % n + n) % n);
        Close(S, Direction < 0 ? "Previous" : "Next");
        // The target entry's handler runs with a circle as sender, not a menu item: it pins
        // whatever the target's state is.
        if (At(target) == State::Idle || At(target) == State::Hovering) {
            OpenPinned(target, Direction < 0 ? "Previous" : "Next");
        } else {
            ++FDetails[std::string("walked onto a popup already ") + NameOf(At(target))];
            FWindows.Focused(Window::PopupOf(target));
        }
    }
    // Start in the help window: the window hides, then the first circle's popup opens pinned
    // and focused, or, already pinned, takes the focus.
    void ShowFirst() {
        Hide(Window::Kind::Help);
        if (At(Spot::DCPower) == State::Idle || At(Spot::DCPower) == State::Hovering) {
            OpenPinned(Spot::DCPower, "WM_SHOWFIRST");
        } else {
            FWindows.Focused(Window::PopupOf(Spot::DCPower));
        }
    }
    void ActivationFollowed() { Tally(Row::ActivationFollows); }

    // The help or the support window: a Help menu command shows it unless it shows already;
    // its close box hides it.
    void Show(Window::Kind W) {
        bool& shown = Shown(W);
        if (!shown) {
            shown = true;
            FWindows.Requested({W});
        }
    }
    void Hide(Window::Kind W) {
        Shown(W) = false;
        FWindows.Hidden({W});
    }
    bool Showing(Window::Kind W) const {
        return W == Window::Kind::Help ? FHelpShown : FSupportShown;
    }
    // A window activated by the window system, or a report of activation handed to a form.
    void ActivationRequested(const Window& W) { FWindows.Requested(W); }
    void BoxListOpenedAndClosed() {
        FWindows.Hidden({Window::Kind::BoxList});
        FWindows.Requested({Window::Kind::BoxList});
    }
    void ActivationReported(const Window& W, bool Active) { FWindows.Reported(W, Active); }
    const Activation& Windows() const { return FWindows; }

    // The DC power box: a choice in the box, or a click on a jumper, which has moved on
    // before the handler looks at it.
    void ChooseItem(int Item) { FItem = Item; }
    void ClickJumper() { FItem = FItem == 0 ? 2 : 0; }

    int Count(Row R) const { return FRows.at(static_cast<std::size_t>(R)); }
    const std::map<std::string, int>& Details() const { return FDetails; }

private:
    static std::size_t Index(Spot S) { return static_cast<std::size_t>(S); }
    State& At(Spot S) { return FStates.at(Index(S)); }
    void Tally(Row R) { ++FRows.at(static_cast<std::size_t>(R)); }
    // A simulated entry shows the popup of an Idle group; pinning then gives it the focus.
    void OpenPinned(Spot S, const std::string& How) {
        ++FDetails["pinned by " + How + " from " + NameOf(At(S))];
        if (At(S) == State::Idle) {
            FWindows.Requested(Window::PopupOf(S));
        }
        At(S) = State::Pinned;
        Tally(Row::EntryOrShowFirst);
        FWindows.Focused(Window::PopupOf(S));
    }
    bool& Shown(Window::Kind W) { return W == Window::Kind::Help ? FHelpShown : FSupportShown; }
    // Only the popup's place is read from the page; whether it shows is the model's own.
    bool CursorInPopup(Spot S, const QPoint& Cursor) const {
        const TPopupForm* popup = FPage.Popup(S);
        return popup != nullptr && Inside(popup->BoundsRect(), Cursor);
    }

    const HubPage& FPage;
    std::array<State, std::size(kAllSpots)> FStates{};
    int FItem = 0;
    std::array<int, static_cast<std::size_t>(Row::Count)> FRows{};
    std::map<std::string, int> FDetails;
    Activation FWindows;
    bool FHelpShown = false;
    bool FSupportShown = false;
};

// ---- What the page shows --------------------------------------------------------------------

// The row of the state table that the facts of a group match, if any.
std::optional<State> ObservedState(const HubPage& Page, Spot S, std::string& Facts) {
    const std::vector<TBoardHighlight*> members = Page.Members(S);
    const bool lit = members.front()->Lit();
    const bool litAlike = std::all_of(members.begin(), members.end(),
                                      [lit](const TBoardHighlight* h) { return h->Lit() == lit; });
    const TBoardHighlight* owner = Page.Owner(S);
    const TPopupForm* popup = Page.Popup(S);
    const bool visible = popup != nullptr && popup->Visible();
    const bool pinned = owner != nullptr && owner->Pinned();
    const bool closeOnLeave = popup != nullptr && popup->CloseOnLeave();
    const TMenuItem* entry = Page.Entry(EntryOf(S));
    const bool checked = entry != nullptr && entry->Checked();
    std::ostringstream facts;
    facts << "lit " << lit << (litAlike ? "" : " (members differ)") << ", popup "
          << (popup == nullptr ? "none"
              : visible        ? "visible"
                               : "hidden")
          << ", pinned " << pinned << ", close on leave " << closeOnLeave << ", checked "
          << checked;
    Facts = facts.str();
    if (!litAlike) {
        return std::nullopt;
    }
    if (!lit && !visible && !closeOnLeave && !checked) {
        return State::Idle;
    }
    if (lit && visible && !pinned && !closeOnLeave && !checked) {
        return State::Hovering;
    }
    if (lit && visible && pinned && !closeOnLeave && checked) {
        return State::Pinned;
    }
    if (lit && visible && pinned && closeOnLeave && checked) {
        return State::Held;
    }
    return std::nullopt;
}

// Where all three shunts sit and which picture shows, for each item of the box.
struct PowerShown {
    TJumperState Jumpers;
    bool Terminal;
    bool Jack;
};

PowerShown PowerShownFor(int Item) {
    switch (Item) {
    case 1:
        return {jsLeft, true, false};
    case 2:
        return {jsLeft, false, true};
    default:
        return {jsRight, false, false};
    }
}

// Drops the offscreen platform's note that it cannot raise windows, which every activation
// would print; everything else goes through.
class QuietRaise {
public:
    QuietRaise() { FPrevious = qInstallMessageHandler(&Filter); }
    ~QuietRaise() { qInstallMessageHandler(FPrevious); }
    QuietRaise(const QuietRaise&) = delete;
    QuietRaise& operator=(const QuietRaise&) = delete;

private:
    static void Filter(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
        if (Message.startsWith(QLatin1String("This plugin does not support"))) {
            return;
        }
        FPrevious(Type, Context, Message);
    }
    static inline QtMessageHandler FPrevious = nullptr;
};

// ---- Where the mouse is ---------------------------------------------------------------------

struct Place {
    enum class Kind { Away, Board, Circle, Popup } Kind = Kind::Away;
    TBoardHighlight* Circle = nullptr; // Kind::Circle
    Spot Group = Spot::Upstream;       // Kind::Popup
    TWinControl* Child = nullptr;      // Kind::Popup: the control of the popup under the mouse
    QPoint Cursor;                     // on the screen
};

// ---- The storm --------------------------------------------------------------------------

class Storm {
public:
    Storm(HubPage& Page, std::uint32_t Seed) : FPage(Page), FSeed(Seed), FRng(Seed), FModel(Page) {
        for (Spot s : kAllSpots) {
            for (TBoardHighlight* h : Page.Members(s)) {
                FCircles.push_back(h);
                FSpotOf[h] = s;
            }
        }
        FWhere.Cursor = HubPage::kAway;
    }

    // Runs the events; stops at the first failure.
    void Run(int Events) {
        for (FIndex = 0; FIndex < Events; ++FIndex) {
            Snapshot();
            std::string description = NextEvent();
            RememberEvent(description);
            if (::testing::Test::HasFailure()) {
                Fail("the event itself failed");
                return;
            }
            ProcessEvents();
            ForgetHiddenPopup();
            if (!Check()) {
                return;
            }
        }
    }

    const Expected& Model() const { return FModel; }
    const std::map<std::string, int>& EventCounts() const { return FEventCounts; }

    // Compares the page with the model; false after reporting the first difference.
    bool Check() {
        for (Spot s : kAllSpots) {
            if (!CheckGroup(s)) {
                return false;
            }
        }
        return CheckMenuMarks() && CheckWindows() && CheckPopupWindows() && CheckPower();
    }

private:
    // A pick in [0, N) by plain remainder: unlike the standard distributions, the same
    // sequence on every standard library.
    int Pick(int N) { return static_cast<int>(FRng() % static_cast<std::uint32_t>(N)); }
    bool Chance(int Percent) { return Pick(100) < Percent; }
    template <class T> T PickOf(const std::vector<T>& From) { return From.at(Pick(From.size())); }

    Spot SpotOf(TBoardHighlight* H) const { return FSpotOf.at(H); }
    TPopupForm* VisiblePopup(Spot S) const {
        TPopupForm* popup = FPage.Popup(S);
        return popup != nullptr && popup->Visible() ? popup : nullptr;
    }
    std::vector<Spot> VisiblePopupSpots() const {
        std::vector<Spot> spots;
        for (Spot s : kAllSpots) {
            if (VisiblePopup(s) != nullptr) {
                spots.push_back(s);
            }
        }
        return spots;
    }
    bool UnderAPopup(const QPoint& P) const {
        const std::vector<Spot> spots = VisiblePopupSpots();
        return std::any_of(spots.begin(), spots.end(),
                           [&](Spot s) { return Inside(VisiblePopup(s)->BoundsRect(), P); });
    }
    static QPoint ScreenCentreOf(const TControl* C) {
        return C->ClientToScreen(CentreOf(TRect(0, 0, C->Width(), C->Height())));
    }
    std::string NameOfPlace(const Place& P) const {
        switch (P.Kind) {
        case Place::Kind::Away:
            return "away";
        case Place::Kind::Board:
            return "the board off the circles";
        case Place::Kind::Circle:
            return Text(P.Circle->Name());
        case Place::Kind::Popup:
            return "popup " + Text(EntryOf(P.Group)) +
                   (P.Child != nullptr ? " over " + Text(P.Child->Name()) : std::string());
        }
        return "?";
    }

    // Moves the mouse as the platform reports it: leaving what it was over, entering what it
    // comes to. The model hears the same notifications in the same order.
    void MoveTo(const Place& To) {
        const Place from = FWhere;
        QCursor::setPos(To.Cursor);
        const bool samePopup = from.Kind == Place::Kind::Popup && To.Kind == Place::Kind::Popup &&
                               from.Group == To.Group;
        const bool toBoard = To.Kind == Place::Kind::Board || To.Kind == Place::Kind::Circle;
        if (from.Kind == Place::Kind::Popup) {
            TPopupForm* popup = FPage.Popup(from.Group);
            if (samePopup) {
                if (from.Child != To.Child) {
                    if (from.Child != nullptr) {
                        BackendProbe::LeaveWindow(from.Child);
                    }
                    FModel.LeavePopup(from.Group, To.Cursor);
                    if (To.Child != nullptr) {
                        BackendProbe::EnterWindow(To.Child);
                    }
                }
                FWhere = To;
                return;
            }
            if (from.Child != nullptr) {
                BackendProbe::LeaveWindow(from.Child);
            }
            BackendProbe::LeaveWindow(popup);
            FModel.LeavePopup(from.Group, To.Cursor);
        } else if (from.Kind == Place::Kind::Board || from.Kind == Place::Kind::Circle) {
            if (!toBoard) {
                // The board's window reports the mouse leaving it, and so its circle.
                BackendProbe::LeaveWindow(FPage.Board());
            }
            if (from.Kind == Place::Kind::Circle &&
                !(To.Kind == Place::Kind::Circle && To.Circle == from.Circle)) {
                FModel.LeaveCircle(SpotOf(from.Circle), To.Cursor);
            }
        }
        if (toBoard) {
            if (from.Kind != Place::Kind::Board && from.Kind != Place::Kind::Circle) {
                BackendProbe::EnterWindow(FPage.Board());
            }
            BackendProbe::Mouse(FPage.Board(), WM_MOUSEMOVE, 0,
                                FPage.Board()->ScreenToClient(To.Cursor));
            if (To.Kind == Place::Kind::Circle &&
                !(from.Kind == Place::Kind::Circle && from.Circle == To.Circle)) {
                FModel.Enter(SpotOf(To.Circle));
            }
        } else if (To.Kind == Place::Kind::Popup) {
            BackendProbe::EnterWindow(FPage.Popup(To.Group));
            if (To.Child != nullptr) {
                BackendProbe::EnterWindow(To.Child);
            }
        }
        FWhere = To;
    }

    Place OnCircle(TBoardHighlight* H) const {
        Place p;
        p.Kind = Place::Kind::Circle;
        p.Circle = H;
        p.Cursor = FPage.Board()->ClientToScreen(CentreOf(H->BoundsRect()));
        return p;
    }
    Place InPopup(Spot S, TWinControl* Child, const QPoint& Cursor) const {
        Place p;
        p.Kind = Place::Kind::Popup;
        p.Group = S;
        p.Child = Child;
        p.Cursor = Cursor;
        return p;
    }
    Place InPopupOver(Spot S, TWinControl* Child) const {
        return InPopup(S, Child, ScreenCentreOf(Child));
    }
    // The controls of a popup that the mouse can be over: the panel, the text box and the
    // three buttons.
    std::vector<TWinControl*> PopupChildren(Spot S) const {
        TPopupForm* popup = FPage.Popup(S);
        std::vector<TWinControl*> children = {popup->StatusMemo(), popup->PreviousButton(),
                                              popup->NextButton(), popup->DoneButton()};
        if (TRadioPanel* panel = FPage.Members(S).front()->RadioPanel()) {
            children.push_back(panel);
        }
        return children;
    }
    void EnsureInPopup(Spot S, TWinControl* Child, const QPoint& Cursor) {
        if (FWhere.Kind != Place::Kind::Popup || FWhere.Group != S || FWhere.Child != Child ||
            FWhere.Cursor != Cursor) {
            MoveTo(InPopup(S, Child, Cursor));
            // The move and what follows are two inputs: the loop runs between them.
            ProcessEvents();
        }
    }

    // ---- The events ----

    using Event = bool (Storm::*)(std::string&);
    struct Weighted {
        const char* Name;
        int Weight;
        Event Run;
    };

    std::string NextEvent() {
        static const Weighted kEventsByWeight[] = {
            {"enter a circle", 16, &Storm::EnterCircle},
            {"enter another member", 7, &Storm::EnterOtherMember},
            {"move off the circles", 6, &Storm::MoveOffCircles},
            {"leave the board", 3, &Storm::LeaveBoard},
            {"move into a popup", 11, &Storm::MoveIntoPopup},
            {"move within a popup", 4, &Storm::MoveWithinPopup},
            {"move out of a popup", 6, &Storm::MoveOutOfPopup},
            {"click a circle", 7, &Storm::ClickCircle},
            {"click a jumper", 4, &Storm::ClickJumper},
            {"click a popup button", 5, &Storm::ClickButton},
            {"press a popup button with the keyboard", 4, &Storm::PressButton},
            {"choose a type-menu entry", 8, &Storm::ChooseEntry},
            {"choose a Help command", 1, &Storm::ChooseHelpCommand},
            {"click Start in the help window", 1, &Storm::ClickStart},
            {"close the help or support window", 1, &Storm::CloseHelpWindow},
            {"close box of a popup", 4, &Storm::CloseBox},
            {"activation change reported", 4, &Storm::ReportActivation},
            {"window activated", 3, &Storm::ActivateWindow},
            {"DC power choice with the keyboard", 3, &Storm::ChooseWithKeys},
            {"DC power choice with the mouse", 2, &Storm::ChooseWithMouse},
        };
        static const int kTotal = [] {
            int total = 0;
            for (const Weighted& w : kEventsByWeight) {
                total += w.Weight;
            }
            return total;
        }();
        for (;;) {
            int roll = Pick(kTotal);
            const Weighted* chosen = nullptr;
            for (const Weighted& w : kEventsByWeight) {
                if (roll < w.Weight) {
                    chosen = &w;
                    break;
                }
                roll -= w.Weight;
            }
            std::string description;
            if ((this->*chosen->Run)(description)) {
                ++FEventCounts[chosen->Name];
                return description;
            }
        }
    }

    bool EnterCircle(std::string& D) {
        TBoardHighlight* h = PickOf(FCircles);
        if (FWhere.Kind == Place::Kind::Circle && FWhere.Circle == h) {
            return false;
        }
        return EnterCircleNamed(h, D);
    }
    bool EnterCircleNamed(TBoardHighlight* H, std::string& D) {
        const Place to = OnCircle(H);
        if (UnderAPopup(to.Cursor)) {
            return false;
        }
        D = "mouse from " + NameOfPlace(FWhere) + " onto " + Text(H->Name());
        MoveTo(to);
        return true;
    }
    // Straight from one member of a group onto another.
    bool EnterOtherMember(std::string& D) {
        if (FWhere.Kind != Place::Kind::Circle) {
            return false;
        }
        std::vector<TBoardHighlight*> others;
        for (TBoardHighlight* h : FPage.Members(SpotOf(FWhere.Circle))) {
            if (h != FWhere.Circle) {
                others.push_back(h);
            }
        }
        if (others.empty()) {
            return false;
        }
        return EnterCircleNamed(PickOf(others), D);
    }
    bool MoveOffCircles(std::string& D) {
        static const TPoint kPlaces[] = {HubPage::kOffCircles, TPoint(250, 200), TPoint(350, 400)};
        Place to;
        to.Kind = Place::Kind::Board;
        to.Cursor = FPage.Board()->ClientToScreen(kPlaces[Pick(std::size(kPlaces))]);
        if (UnderAPopup(to.Cursor) || FWhere.Kind == Place::Kind::Board) {
            return false;
        }
        D = "mouse from " + NameOfPlace(FWhere) + " off the circles";
        MoveTo(to);
        return true;
    }
    Place AwayPlace() {
        static const QPoint kPlaces[] = {HubPage::kAway, QPoint(1270, 1010), QPoint(700, 900)};
        Place to;
        to.Kind = Place::Kind::Away;
        to.Cursor = kPlaces[Pick(std::size(kPlaces))];
        return to;
    }
    bool LeaveBoard(std::string& D) {
        if (FWhere.Kind != Place::Kind::Board && FWhere.Kind != Place::Kind::Circle) {
            return false;
        }
        const Place to = AwayPlace();
        if (UnderAPopup(to.Cursor)) {
            return false;
        }
        D = "mouse from " + NameOfPlace(FWhere) + " off the board";
        MoveTo(to);
        return true;
    }
    bool MoveIntoPopup(std::string& D) {
        const std::vector<Spot> open = VisiblePopupSpots();
        if (open.empty()) {
            return false;
        }
        // Mostly into the popup of the circle under the mouse, the way to the Held state.
        Spot s = PickOf(open);
        if (FWhere.Kind == Place::Kind::Circle && VisiblePopup(SpotOf(FWhere.Circle)) &&
            Chance(70)) {
            s = SpotOf(FWhere.Circle);
        }
        if (FWhere.Kind == Place::Kind::Popup && FWhere.Group == s) {
            return false;
        }
        TWinControl* child = PickOf(PopupChildren(s));
        D = "mouse from " + NameOfPlace(FWhere) + " into popup " + Text(EntryOf(s)) + " over " +
            Text(child->Name());
        MoveTo(InPopupOver(s, child));
        return true;
    }
    bool MoveWithinPopup(std::string& D) {
        if (FWhere.Kind != Place::Kind::Popup) {
            return false;
        }
        TWinControl* child = PickOf(PopupChildren(FWhere.Group));
        if (child == FWhere.Child) {
            return false;
        }
        D = "mouse within popup " + Text(EntryOf(FWhere.Group)) + " onto " + Text(child->Name());
        MoveTo(InPopupOver(FWhere.Group, child));
        return true;
    }
    bool MoveOutOfPopup(std::string& D) {
        if (FWhere.Kind != Place::Kind::Popup) {
            return false;
        }
        const Place to = AwayPlace();
        if (UnderAPopup(to.Cursor)) {
            return false;
        }
        D = "mouse out of popup " + Text(EntryOf(FWhere.Group)) + " to the main window";
        MoveTo(to);
        return true;
    }
    bool ClickCircle(std::string& D) {
        // Mostly the circle under the mouse, else one that the mouse moves to first.
        TBoardHighlight* h =
            FWhere.Kind == Place::Kind::Circle && Chance(60) ? FWhere.Circle : PickOf(FCircles);
        const Place to = OnCircle(h);
        if (UnderAPopup(to.Cursor)) {
            return false;
        }
        D = "click on " + Text(h->Name()) + " (mouse was " + NameOfPlace(FWhere) + ")";
        if (FWhere.Kind != Place::Kind::Circle || FWhere.Circle != h) {
            MoveTo(to);
            ProcessEvents();
        }
        const TPoint p = FPage.Board()->ScreenToClient(to.Cursor);
        BackendProbe::Mouse(FPage.Board(), WM_LBUTTONDOWN, 0, p);
        BackendProbe::Mouse(FPage.Board(), WM_LBUTTONUP, 0, p);
        FModel.Click(SpotOf(h));
        return true;
    }
    bool ClickJumper(std::string& D) {
        if (VisiblePopup(Spot::DCPower) == nullptr) {
            return false;
        }
        TMainForm& form = *FPage.Form;
        TThreeJumper* jumper =
            std::array{form.DCInJumper0, form.DCInJumper1, form.DCInJumper2}.at(Pick(3));
        TRadioPanel* panel = form.DCInPanel;
        const TPoint p = CentreOf(jumper->BoundsRect());
        D = "click on " + Text(jumper->Name()) + " (mouse was " + NameOfPlace(FWhere) + ")";
        EnsureInPopup(Spot::DCPower, panel, panel->ClientToScreen(p));
        BackendProbe::Mouse(panel, WM_MOUSEMOVE, 0, p);
        BackendProbe::Mouse(panel, WM_LBUTTONDOWN, 0, p);
        BackendProbe::Mouse(panel, WM_LBUTTONUP, 0, p);
        FModel.ClickJumper();
        return true;
    }
    // Which button of an open popup, and what it does to the model.
    TButton* ButtonFor(Spot S, int Which) const {
        TPopupForm* popup = FPage.Popup(S);
        return Which == 0   ? popup->DoneButton()
               : Which == 1 ? popup->PreviousButton()
                            : popup->NextButton();
    }
    void ButtonPressed(Spot S, int Which) {
        if (Which == 0) {
            FModel.Close(S, "Done");
        } else {
            FModel.Step(S, Which == 1 ? -1 : 1);
        }
    }
    // Done, Previous or Next of a popup that shows; nullptr when none shows.
    TButton* PickPopupButton(Spot& S, int& Which) {
        const std::vector<Spot> open = VisiblePopupSpots();
        if (open.empty()) {
            return nullptr;
        }
        S = PickOf(open);
        Which = Pick(3);
        return ButtonFor(S, Which);
    }
    bool ClickButton(std::string& D) {
        Spot s{};
        int which = 0;
        TButton* button = PickPopupButton(s, which);
        if (button == nullptr) {
            return false;
        }
        D = "click on " + Text(button->Caption()) + " of popup " + Text(EntryOf(s)) +
            " (mouse was " + NameOfPlace(FWhere) + ")";
        EnsureInPopup(s, button, ScreenCentreOf(button));
        QTest::mouseClick(BackendProbe::Widget(button), Qt::LeftButton);
        ButtonPressed(s, which);
        return true;
    }
    bool PressButton(std::string& D) {
        Spot s{};
        int which = 0;
        TButton* button = PickPopupButton(s, which);
        if (button == nullptr) {
            return false;
        }
        D = "space on " + Text(button->Caption()) + " of popup " + Text(EntryOf(s)) +
            " (mouse stays " + NameOfPlace(FWhere) + ")";
        QTest::keyClick(BackendProbe::Widget(button), Qt::Key_Space);
        ButtonPressed(s, which);
        return true;
    }
    bool ChooseEntry(std::string& D) {
        const Spot s = kAllSpots[Pick(std::size(kAllSpots))];
        TMenuItem* entry = FPage.Entry(EntryOf(s));
        D = "menu entry " + Text(EntryOf(s)) + (entry->Checked() ? " (checked)" : "") +
            " (mouse stays " + NameOfPlace(FWhere) + ")";
        BackendProbe::Action(entry)->trigger();
        FModel.ChooseEntry(s);
        return true;
    }
    bool ChooseHelpCommand(std::string& D) {
        const bool help = Chance(50);
        TMenuItem* command =
            help ? FPage.Form->Howtousethisprogram1 : FPage.Form->TechnicalSupport1;
        D = "Help menu: " + Text(command->Caption());
        BackendProbe::Action(command)->trigger();
        FModel.Show(help ? Window::Kind::Help : Window::Kind::Support);
        return true;
    }
    bool ClickStart(std::string& D) {
        if (!FModel.Showing(Window::Kind::Help)) {
            return false;
        }
        D = "Start in the help window";
        QTest::mouseClick(BackendProbe::Widget(FPage.Form->SetSup->HelpForm->StartButton),
                          Qt::LeftButton);
        FModel.ShowFirst();
        return true;
    }
    bool CloseHelpWindow(std::string& D) {
        const Window::Kind which = Chance(50) ? Window::Kind::Help : Window::Kind::Support;
        if (!FModel.Showing(which)) {
            return false;
        }
        TForm* window = FormOf({which});
        D = "close box of " + Text(window->Caption());
        BackendProbe::Window(window)->close();
        FModel.Hide(which);
        return true;
    }
    bool CloseBox(std::string& D) {
        const std::vector<Spot> open = VisiblePopupSpots();
        if (open.empty()) {
            return false;
        }
        const Spot s = PickOf(open);
        D = "close box of popup " + Text(EntryOf(s)) + " (mouse stays " + NameOfPlace(FWhere) + ")";
        BackendProbe::Window(FPage.Popup(s))->close();
        FModel.Close(s, "the close box");
        return true;
    }
    // The form behind a window of the model; nullptr for the box's list and for a popup not
    // made yet.
    TForm* FormOf(const Window& W) const {
        switch (W.Is) {
        case Window::Kind::Main:
            return FPage.Form.get();
        case Window::Kind::Help:
            return FPage.Form->SetSup->HelpForm;
        case Window::Kind::Support:
            return FPage.Form->SetSup->TechForm;
        case Window::Kind::Popup:
            return FPage.Popup(W.Group);
        case Window::Kind::None:
        case Window::Kind::BoxList:
            break;
        }
        return nullptr;
    }
    // The windows that can be activated: the main window and whatever else the model shows.
    std::vector<Window> ShownWindows() const {
        std::vector<Window> windows = {{Window::Kind::Main}};
        for (Spot s : kAllSpots) {
            if (FModel.Of(s) != State::Idle) {
                windows.push_back(Window::PopupOf(s));
            }
        }
        for (Window::Kind w : {Window::Kind::Help, Window::Kind::Support}) {
            if (FModel.Showing(w)) {
                windows.push_back({w});
            }
        }
        return windows;
    }
    bool ReportActivation(std::string& D) {
        const Window window = PickOf(ShownWindows());
        const bool active = Chance(60);
        // A window system reports activation only of a window it made active: a report for
        // any other window but the main one, which never hides, would leave that window
        // active after it hid, which no window system does.
        if (active && window.Is != Window::Kind::Main &&
            !(FModel.Windows().Application() == window)) {
            return false;
        }
        D = std::string(active ? "activated: " : "deactivated: ") + NameOf(window);
        BackendProbe::Activate(FormOf(window), active);
        FModel.ActivationReported(window, active);
        return true;
    }
    bool ActivateWindow(std::string& D) {
        const Window window = PickOf(ShownWindows());
        D = "activateWindow: " + NameOf(window);
        BackendProbe::Window(FormOf(window))->activateWindow();
        FModel.ActivationRequested(window);
        return true;
    }
    bool ChooseWithKeys(std::string& D) {
        if (VisiblePopup(Spot::DCPower) == nullptr) {
            return false;
        }
        static const struct {
            Qt::Key Key;
            const char* Name;
        } kKeys[] = {{Qt::Key_Down, "Down"},
                     {Qt::Key_Up, "Up"},
                     {Qt::Key_Home, "Home"},
                     {Qt::Key_End, "End"}};
        const auto& key = kKeys[Pick(std::size(kKeys))];
        D = std::string("key ") + key.Name + " in the DC power box";
        QTest::keyClick(BackendProbe::ComboBox(FPage.Form->DCInCombo), key.Key);
        const int item = FModel.Item();
        switch (key.Key) {
        case Qt::Key_Down:
            FModel.ChooseItem(std::min(item + 1, 2));
            break;
        case Qt::Key_Up:
            FModel.ChooseItem(std::max(item - 1, 0));
            break;
        case Qt::Key_Home:
            FModel.ChooseItem(0);
            break;
        default:
            FModel.ChooseItem(2);
            break;
        }
        return true;
    }
    bool ChooseWithMouse(std::string& D) {
        if (VisiblePopup(Spot::DCPower) == nullptr) {
            return false;
        }
        TComboBox* combo = FPage.Form->DCInCombo;
        const int item = Pick(3);
        D = "mouse chooses item " + std::to_string(item) + " in the DC power box (mouse was " +
            NameOfPlace(FWhere) + ")";
        TRadioPanel* panel = FPage.Form->DCInPanel;
        EnsureInPopup(Spot::DCPower, panel, ScreenCentreOf(combo));
        QComboBox* box = BackendProbe::ComboBox(combo);
        box->showPopup();
        QAbstractItemView* list = box->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(item, 0)).center());
        FModel.BoxListOpenedAndClosed();
        FModel.ChooseItem(item);
        return true;
    }

    // A popup that closed under the mouse: the mouse is over the main window behind it.
    void ForgetHiddenPopup() {
        if (FWhere.Kind == Place::Kind::Popup && VisiblePopup(FWhere.Group) == nullptr) {
            Place away;
            away.Cursor = FWhere.Cursor;
            MoveTo(away);
            ProcessEvents();
        }
    }

    // ---- The checks after each event ----

    bool PopupActiveInModel(Spot S) const {
        return FModel.Windows().Program() == Window::PopupOf(S);
    }

    void Snapshot() {
        for (Spot s : kAllSpots) {
            FActiveBefore[static_cast<std::size_t>(s)] =
                FModel.Of(s) != State::Idle ? std::optional<bool>(PopupActiveInModel(s))
                                            : std::nullopt;
            FStateBefore[static_cast<std::size_t>(s)] = FModel.Of(s);
        }
    }

    bool CheckGroup(Spot S) {
        std::string facts;
        const std::optional<State> observed = ObservedState(FPage, S, facts);
        const std::string group = Text(EntryOf(S));
        if (!observed) {
            return Fail(group + " matches no state of the table: " + facts);
        }
        if (*observed != FModel.Of(S)) {
            return Fail(group + " is " + NameOf(*observed) + " but should be " +
                        NameOf(FModel.Of(S)) + ": " + facts);
        }
        // Every member shows the brightest look exactly while the model has the group's
        // popup active.
        const bool active = PopupActiveInModel(S);
        for (const TBoardHighlight* h : FPage.Members(S)) {
            if (h->PopupActive() != active) {
                return Fail(group + ": " + Text(h->Name()) + " takes its popup for " +
                            (active ? "inactive" : "active") + ", but " +
                            NameOf(FModel.Windows().Program()) + " is the active window");
            }
        }
        const std::size_t i = static_cast<std::size_t>(S);
        if (FActiveBefore[i] && *FActiveBefore[i] != active && FStateBefore[i] == FModel.Of(S)) {
            FModel.ActivationFollowed();
        }
        return true;
    }

    // An entry is checked exactly while the model has its group pinned or held.
    bool CheckMenuMarks() {
        QStringList expected;
        for (Spot s : kAllSpots) {
            if (FModel.Of(s) == State::Pinned || FModel.Of(s) == State::Held) {
                expected.append(EntryOf(s));
            }
        }
        QStringList checked = FPage.CheckedEntries();
        expected.sort();
        checked.sort();
        if (checked != expected) {
            return Fail("checked entries [" + Text(checked.join(", ")) + "], expected [" +
                        Text(expected.join(", ")) + "]");
        }
        return true;
    }

    // The help and support windows show as the model says; the window that the model has
    // active is the application's active window and the one active form, every other is not.
    bool CheckWindows() {
        for (Window::Kind w : {Window::Kind::Help, Window::Kind::Support}) {
            if (FormOf({w})->Visible() != FModel.Showing(w)) {
                return Fail(NameOf(Window{w}) + (FModel.Showing(w) ? " is hidden" : " shows") +
                            ", expected the opposite");
            }
        }
        const Activation& model = FModel.Windows();
        const TForm* applicationActive = FormOf(model.Application());
        const QWidget* expected =
            model.Application().Is == Window::Kind::BoxList
                ? BackendProbe::ComboBox(FPage.Form->DCInCombo)->view()->window()
            : applicationActive != nullptr ? BackendProbe::Window(applicationActive)
                                           : nullptr;
        if (QApplication::activeWindow() != expected) {
            return Fail("the application's active window is " +
                        NameOfWidget(QApplication::activeWindow()) + ", expected " +
                        NameOf(model.Application()));
        }
        std::vector<Window> windows = {
            {Window::Kind::Main}, {Window::Kind::Help}, {Window::Kind::Support}};
        for (Spot s : kAllSpots) {
            windows.push_back(Window::PopupOf(s));
        }
        for (const Window& w : windows) {
            const TForm* form = FormOf(w);
            if (form != nullptr && form->Active() != (model.Program() == w)) {
                return Fail(NameOf(w) + (form->Active() ? " is" : " is not") +
                            " the active form; expected active: " + NameOf(model.Program()));
            }
        }
        return true;
    }
    static std::string NameOfWidget(const QWidget* W) {
        return W == nullptr ? std::string("none") : "\"" + Text(W->windowTitle()) + "\"";
    }

    bool CheckPopupWindows() {
        std::map<QString, int> perCaption;
        for (int i = 0; i < Screen->FormCount(); ++i) {
            auto* popup = qobject_cast<TPopupForm*>(Screen->Forms(i));
            if (popup == nullptr) {
                continue;
            }
            if (++perCaption[popup->Caption()] > 1) {
                return Fail("two popup windows captioned " + Text(popup->Caption()));
            }
        }
        for (Spot s : kAllSpots) {
            int owners = 0;
            for (const TBoardHighlight* h : FPage.Members(s)) {
                owners += h->Popup() != nullptr ? 1 : 0;
            }
            if (owners > 1) {
                return Fail(Text(EntryOf(s)) + ": " + std::to_string(owners) +
                            " members own a popup");
            }
            TPopupForm* popup = FPage.Popup(s);
            TPopupForm*& first = FFirstPopup[static_cast<std::size_t>(s)];
            if (first == nullptr) {
                first = popup;
            } else if (popup != first) {
                return Fail(Text(EntryOf(s)) + ": its popup window was made again");
            }
            const QString caption = TBoardHighlight::StripAccelerators(EntryOf(s));
            if (popup != nullptr && perCaption[caption] != 1) {
                return Fail(Text(EntryOf(s)) + ": its popup is not among the screen's forms");
            }
        }
        return true;
    }

    bool CheckPower() {
        TMainForm& form = *FPage.Form;
        const int item = form.DCInCombo->ItemIndex();
        if (item != FModel.Item()) {
            return Fail("the DC power box shows item " + std::to_string(item) + ", not " +
                        std::to_string(FModel.Item()));
        }
        const PowerShown shown = PowerShownFor(item);
        for (const TThreeJumper* jumper : {form.DCInJumper0, form.DCInJumper1, form.DCInJumper2}) {
            if (jumper->JumperState() != shown.Jumpers) {
                return Fail(Text(jumper->Name()) + " disagrees with item " + std::to_string(item));
            }
        }
        if (form.TerminalImage->Visible() != shown.Terminal ||
            form.JackImage->Visible() != shown.Jack) {
            return Fail("the pictures disagree with item " + std::to_string(item));
        }
        return true;
    }

    // ---- Reporting ----

    void RememberEvent(const std::string& Description) {
        FLast.push_back("#" + std::to_string(FIndex) + " " + Description);
        if (FLast.size() > kEventsShownOnFailure) {
            FLast.pop_front();
        }
    }

    bool Fail(const std::string& What) {
        std::ostringstream out;
        out << "seed " << FSeed << ", event #" << FIndex << ": " << What << "\nlast events:\n";
        for (const std::string& e : FLast) {
            out << "  " << e << "\n";
        }
        ADD_FAILURE() << out.str();
        return false;
    }

    HubPage& FPage;
    std::uint32_t FSeed;
    std::mt19937 FRng;
    Expected FModel;
    std::vector<TBoardHighlight*> FCircles;
    std::map<TBoardHighlight*, Spot> FSpotOf;
    Place FWhere;
    int FIndex = 0;
    std::deque<std::string> FLast;
    std::map<std::string, int> FEventCounts;
    std::array<TPopupForm*, std::size(kAllSpots)> FFirstPopup{};
    std::array<std::optional<bool>, std::size(kAllSpots)> FActiveBefore{};
    std::array<State, std::size(kAllSpots)> FStateBefore{};
};

// The page as the program starts it: the supporter has built its windows at the first idle
// moment, so that the Help menu's commands and the help window's Start button work.
class HubStorm : public ::testing::Test {
protected:
    HubStorm() { Application->SetMainFormForTesting(Page.Form.get()); }
    ~HubStorm() override {
        Application->SetMainFormForTesting(nullptr);
        Application->OnIdle = nullptr;
    }
    void SetUp() override {
        const TSetupSupporter* sup = Page.Form->SetSup;
        for (int i = 0; i < 100 && (sup->HelpForm == nullptr || !sup->HelpForm->Visible()); ++i) {
            RunEventLoopFor(30);
        }
        ASSERT_NE(sup->HelpForm, nullptr);
        ASSERT_TRUE(sup->HelpForm->Visible());
        // The window system's answer to the showing.
        ProcessEvents();
        for (const TPoint p : {HubPage::kOffCircles, TPoint(250, 200), TPoint(350, 400)}) {
            ASSERT_EQ(Page.Board()->ControlAtPos(p, true), nullptr) << "a circle at the place "
                                                                       "meant to be free";
        }
    }

    QuietRaise Quiet;
    HubPage Page;
};

} // namespace

TEST_F(HubStorm, EveryGroupStaysInAStateOfTheTableThroughoutTheStorm) {
    Storm storm(Page, Seed());
    ASSERT_TRUE(storm.Check()) << "the page does not start as the model does";
    storm.Run(kEvents);
    if (HasFailure()) {
        return;
    }
    const Expected& model = storm.Model();
    std::ostringstream summary;
    summary << "seed " << Seed() << ", " << kEvents << " events\n";
    for (const auto& [name, count] : storm.EventCounts()) {
        summary << "  event " << name << ": " << count << "\n";
    }
    for (std::size_t r = 0; r < kRowNames.size(); ++r) {
        summary << "  row " << kRowNames[r] << ": " << model.Count(static_cast<Row>(r)) << "\n";
    }
    for (const auto& [name, count] : model.Details()) {
        summary << "  " << name << ": " << count << "\n";
    }
    std::cout << summary.str();
    for (std::size_t r = 0; r < kRowNames.size(); ++r) {
        EXPECT_GE(model.Count(static_cast<Row>(r)), kLeastPerRow) << kRowNames[r];
    }
}
