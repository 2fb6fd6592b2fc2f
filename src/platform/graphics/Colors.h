#pragma once
// Conversions between the platform's TColor and Qt colours, and the colour names that
// stored layouts use.

#include "base/Types.h"

#include <QColor>
#include <QString>
#include <optional>

// Resolves system colours to fixed classic values, so that drawing is the same on any desktop
// with the default style; while they follow the palette (another style, a dark scheme), to the
// application palette's colours at the time of the call. Direct colours are taken as they are.
QColor ColorToQColor(TColor Color);
void SetSystemColorsFollowPalette(bool Follow);
TColor QColorToColor(const QColor& Color);
// "clWhite" -> 0xFFFFFF; also knows the character-set names of fonts.
std::optional<int> IdentToInt(const QString& Ident);
