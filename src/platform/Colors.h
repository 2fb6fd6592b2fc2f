#pragma once
// Conversions between the platform's TColor and Qt colours, and the colour names that
// stored layouts use.

#include "Types.h"

#include <QColor>
#include <QString>
#include <optional>

// Resolves system colours to fixed classic values, so that drawing is the same on any desktop.
QColor ColorToQColor(TColor Color);
TColor QColorToColor(const QColor& Color);
// "clWhite" -> 0xFFFFFF; also knows the character-set names of fonts.
std::optional<int> IdentToInt(const QString& Ident);
