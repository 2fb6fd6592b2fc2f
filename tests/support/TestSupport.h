#pragma once
// Small helpers shared by the unit tests.

#include <QByteArray>
#include <QString>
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
// Delivers events until Condition holds or TimeoutMs has passed; returns the condition.
bool WaitUntil(const std::function<bool()>& Condition, int TimeoutMs = 3000);

// Table cases print as their names in test output.
template <class T>
requires requires(const T& Case) {
    { Case.Name } -> std::convertible_to<const char*>;
}
void PrintTo(const T& Case, std::ostream* Out) {
    *Out << Case.Name;
}
