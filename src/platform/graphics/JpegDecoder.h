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
// The size that the stream's frame header states, read and checked as Decode does, without
// decoding a pixel: an error in the image data itself shows only when it is decoded.
QSize ReadSize(const unsigned char* Data, std::size_t Size);
} // namespace JpegDecoder
