#pragma once
// Which Qt platform the program asks for before the application object exists.

#include <QByteArray>
#include <optional>

// The parts of the environment that decide it; an empty value counts as unset.
struct TSessionEnvironment {
    QByteArray QtQpaPlatform;
    QByteArray XdgSessionType;
    QByteArray WaylandDisplay;
    QByteArray Display;
};

// On a Wayland session the compositor places top-level windows itself, so popups could not
// take their panels' places; with an X server at hand (XWayland) the program runs there.
// A platform the user chose always wins. Returns the platform to set, or none.
std::optional<QByteArray> ChoosePlatform(const TSessionEnvironment& Environment);

TSessionEnvironment CurrentSessionEnvironment();
// Sets QT_QPA_PLATFORM when ChoosePlatform asks for a platform.
void ApplyPlatformChoice();
