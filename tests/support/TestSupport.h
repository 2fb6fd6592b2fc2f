#pragma once
// Small helpers shared by the unit tests.

#include "base/Types.h"

class TMenuItem;

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <concepts>
#include <exception>
#include <functional>
#include <ostream>
#include <string>

// The bytes of a file under tests/data or anywhere else.
QByteArray ReadFileBytes(const QString& Path);
// The board photograph that the program embeds.
QByteArray BoardJpeg();
// The message of the exception Call throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& Call);
// Lets Qt deliver pending events (paints, posted messages) for a moment.
void ProcessEvents();
// Runs the event loop for a while, letting it wait (and so go idle) between events, which
// arrive every 10 ms.
void RunEventLoopFor(int Ms);
// Delivers events until Condition holds or TimeoutMs has passed; returns the condition.
bool WaitUntil(const std::function<bool()>& Condition, int TimeoutMs = 3000);

// Rectangles print as their edges in test output.
inline void PrintTo(const TRect& R, std::ostream* Out) {
    *Out << "{Left " << R.Left << ", Top " << R.Top << ", Right " << R.Right << ", Bottom "
         << R.Bottom << "}";
}

// Strings print as their text in test output, not as UTF-16 code units.
inline void PrintTo(const QString& S, std::ostream* Out) {
    *Out << '"' << S.toStdString() << '"';
}

// The middle pixel of a rectangle, rounded toward its top left.
inline TPoint CentreOf(const TRect& R) {
    return TPoint(R.Left + (R.Width() - 1) / 2, R.Top + (R.Height() - 1) / 2);
}

// Table cases print as their names in test output.
template <class T>
requires requires(const T& Case) {
    { Case.Name } -> std::convertible_to<const char*>;
}
void PrintTo(const T& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The captions and the component names of a menu item's entries, in menu order.
QStringList Captions(const TMenuItem* Parent);
QStringList Names(const TMenuItem* Parent);
