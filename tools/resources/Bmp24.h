// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Encodes a picture as an uncompressed 24-bit Windows bitmap: BITMAPFILEHEADER,
// BITMAPINFOHEADER, bottom-up rows padded to four bytes.

#include <QImage>

#include <cstdint>
#include <vector>

namespace obrotki::tools {

std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

} // namespace obrotki::tools
