// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program icon, a glossy blue sphere (draw/IconArt): Obrotki.ico (32 by 32, 256
// colours, 1-bit mask) and antialiased PNG renderings for a desktop icon theme in
// icons/obrotki-<size>.png.
// Usage: make_icon [output folder]

#include "draw/IconArt.h"
#include "tools/resources/ByteWriter.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <iostream>

namespace {

using obrotki::tools::ByteWriter;

// ---- The 32 by 32, 256-colour icon ---------------------------------------------------------

constexpr int kIconSize = 32;
constexpr double kIconCentre = 16.0;
// Pixels whose centres lie within this squared distance of the centre are opaque: 848 of them.
// The sphere is a little wider than the icon, so its sides are flattened by the icon's edges.
constexpr double kMaskRadiusSquared = 271.0;
constexpr int kIconSupersampling = 4;
constexpr int kPaletteSize = 256;
constexpr int kTransparentIndex = 0; // black, as a masked pixel must be
constexpr int kRampEntries = kPaletteSize - 1;

using IndexImage = std::array<std::array<std::uint8_t, kIconSize>, kIconSize>;
using Mask = std::array<std::array<bool, kIconSize>, kIconSize>;

Mask OpaqueMask()
{
    Mask mask{};
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const double dx = x + 0.5 - kIconCentre, dy = y + 0.5 - kIconCentre;
            mask[y][x] = dx * dx + dy * dy <= kMaskRadiusSquared;
        }
    return mask;
}

// Palette index of an opaque pixel: its brightness, averaged over the pixel, on the ramp.
std::uint8_t IconPixel(int x, int y)
{
    const double radius = std::sqrt(kMaskRadiusSquared);
    double sum = 0.0;
    for (int sy = 0; sy < kIconSupersampling; ++sy)
        for (int sx = 0; sx < kIconSupersampling; ++sx) {
            double u = (x + (sx + 0.5) / kIconSupersampling - kIconCentre) / radius;
            double v = (y + (sy + 0.5) / kIconSupersampling - kIconCentre) / radius;
            const double r = std::hypot(u, v);
            if (r > 1.0) { // a sample just past the silhouette takes the rim's shade
                u /= r;
                v /= r;
            }
            sum += obrotki::IconBrightness(u, v);
        }
    const double t = sum / (kIconSupersampling * kIconSupersampling);
    return static_cast<std::uint8_t>(1 + std::lround(t * (kRampEntries - 1)));
}

std::vector<std::uint8_t> EncodeIcon()
{
    const Mask mask = OpaqueMask();
    constexpr std::uint32_t kHeaderSize = 6, kDirectorySize = 16, kInfoSize = 40;
    constexpr std::uint32_t kPixelBytes = kIconSize * kIconSize;
    constexpr std::uint32_t kMaskRowBytes = 4; // 32 bits, already a multiple of four bytes
    constexpr std::uint32_t kImageBytes = kInfoSize + kPaletteSize * 4 + kPixelBytes + kMaskRowBytes * kIconSize;

    ByteWriter out;
    out.U16(0); // reserved
    out.U16(1); // type: icon
    out.U16(1); // one image
    out.U8(kIconSize);
    out.U8(kIconSize);
    out.U8(0); // colour count: 0 stands for 256
    out.U8(0); // reserved
    out.U16(1); // planes
    out.U16(8); // bits per pixel
    out.U32(kImageBytes);
    out.U32(kHeaderSize + kDirectorySize);

    out.U32(kInfoSize);
    out.U32(kIconSize);
    out.U32(2 * kIconSize); // colour bitmap and mask stacked
    out.U16(1);
    out.U16(8);
    out.U32(0); // uncompressed
    out.U32(kPixelBytes + kMaskRowBytes * kIconSize);
    out.U32(0);
    out.U32(0);
    out.U32(0);
    out.U32(0);

    out.U32(0); // entry 0: black
    for (int i = 1; i < kPaletteSize; ++i) {
        const QRgb c = obrotki::IconRampColour(double(i - 1) / (kRampEntries - 1));
        out.U8(qBlue(c));
        out.U8(qGreen(c));
        out.U8(qRed(c));
        out.U8(0);
    }
    for (int y = kIconSize - 1; y >= 0; --y)
        for (int x = 0; x < kIconSize; ++x)
            out.U8(mask[y][x] ? IconPixel(x, y) : kTransparentIndex);
    for (int y = kIconSize - 1; y >= 0; --y)
        for (int byte = 0; byte < kIconSize / 8; ++byte) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (!mask[y][byte * 8 + bit])
                    bits |= 0x80 >> bit; // 1: transparent
            out.U8(bits);
        }
    return out.Bytes();
}

// ---- Antialiased renderings with alpha ------------------------------------------------------

constexpr std::array<int, 7> kThemeSizes = {16, 24, 32, 48, 64, 128, 256};

void SaveThemeIcons(const std::filesystem::path& folder)
{
    for (int size : kThemeSizes) {
        const auto path = folder / "icons" / ("obrotki-" + std::to_string(size) + ".png");
        std::filesystem::create_directories(path.parent_path());
        if (!obrotki::IconArt(size).save(QString::fromStdString(path.string()), "PNG"))
            throw std::runtime_error("cannot write " + path.string());
        std::cout << "wrote " << path.string() << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const auto folder = obrotki::tools::OutputFolder(argc, argv);
        obrotki::tools::SaveBytes(folder / "Obrotki.ico", EncodeIcon());
        std::cout << "wrote " << (folder / "Obrotki.ico").string() << '\n';
        SaveThemeIcons(folder);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
