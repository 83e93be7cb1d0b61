// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/resources/Bmp24.h"

#include "tools/resources/ByteWriter.h"

namespace obrotki::tools {

namespace {

// Writes the two headers and then the pixel rows in file order through a ByteWriter. The sizes in
// the headers are computed beforehand from RowStride, so the row loop must produce exactly that
// many bytes.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::uint32_t kBytesPerPixel = 3;

// Rounds a row up to a multiple of four: 5 pixels take 15 bytes and become 16, while 4 pixels take
// 12 and stay 12.
std::uint32_t RowStride(int width) { return (width * kBytesPerPixel + 3) & ~3u; }

} // namespace

std::vector<std::uint8_t> EncodeBmp24(const QImage& image)
{
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t pixelBytes = RowStride(image.width()) * height;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    ByteWriter out;
    out.U8('B');
    out.U8('M');
    // Size of the whole file: a 5 by 2 picture has 54 + 2 * 16 = 86 bytes.
    out.U32(pixelOffset + pixelBytes);
    out.U32(0); // two reserved words
    out.U32(pixelOffset);

    out.U32(kInfoHeaderSize);
    out.U32(width);
    out.U32(height); // positive: rows stored bottom-up
    out.U16(1);      // planes
    out.U16(kBitsPerPixel);
    out.U32(0); // BI_RGB, uncompressed
    out.U32(pixelBytes);
    out.U32(0); // horizontal resolution: unspecified
    out.U32(0); // vertical resolution: unspecified
    out.U32(0); // colours used
    out.U32(0); // important colours

    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The format stores blue first; alpha is dropped.
            out.U8(static_cast<std::uint8_t>(qBlue(pixel)));
            out.U8(static_cast<std::uint8_t>(qGreen(pixel)));
            out.U8(static_cast<std::uint8_t>(qRed(pixel)));
        }
        // Runs from the used bytes to the stride, so it adds nothing when the row already fits.
        for (std::uint32_t pad = width * kBytesPerPixel; pad < RowStride(image.width()); ++pad)
            out.U8(0);
    }
    return out.Bytes();
}

} // namespace obrotki::tools
