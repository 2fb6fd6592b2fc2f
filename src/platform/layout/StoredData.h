#pragma once
// Helpers for the binary data that stored layouts carry for pictures.

#include <QByteArray>

namespace StoredData {
// Data that starts with its own 32-bit little-endian length; returns the payload or throws
// EInvalidGraphic naming What. The payload is not copied: it is a view into Data, valid while
// Data is, for decoding on the spot (a photograph's bytes are the bulk of a layout).
QByteArray LengthPrefixed(const QByteArray& Data, const char* What);
} // namespace StoredData
