#pragma once
// Encodes a picture as an uncompressed 24-bit Windows bitmap: BITMAPFILEHEADER,
// BITMAPINFOHEADER, bottom-up rows padded to four bytes.

#include <QImage>

#include <cstdint>
#include <vector>

namespace obrotki::tools {

std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

} // namespace obrotki::tools
