#pragma once
// Decodes a JPEG stream with libjpeg-turbo into a 32-bit image. A bad, truncated or absurd
// stream raises EInvalidGraphic; the library is never allowed to end the process.

#include <QImage>
#include <cstddef>

namespace JpegDecoder {
// Larger images are refused before any pixel memory is allocated.
inline constexpr long long kMaxPixels = 64LL * 1024 * 1024;
inline constexpr int kMaxSide = 16384;

QImage Decode(const unsigned char* Data, std::size_t Size);
} // namespace JpegDecoder
