// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program icon, a glossy blue sphere: Obrotki.ico (32 by 32, 256 colours, 1-bit
// mask) and antialiased PNG renderings for a desktop icon theme in icons/obrotki-<size>.png.
// Usage: make_icon [output folder]

#include "tools/resources/ByteWriter.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <iostream>

namespace {

using obrotki::tools::ByteWriter;

struct Colour {
    double r, g, b;
};

// ---- The sphere ----------------------------------------------------------------------------
// Every point of the sphere maps to one brightness; a single colour ramp from deep navy
// through blue and cyan to white turns brightness into colour, so the 256-colour icon's
// palette is simply that ramp.

struct RampStop {
    double at;
    Colour colour;
};

constexpr std::array<RampStop, 6> kRamp = {{
    {0.00, {2, 5, 34}},
    {0.30, {7, 30, 120}},
    {0.55, {14, 78, 205}},
    {0.75, {30, 160, 240}},
    {0.88, {125, 228, 255}},
    {1.00, {255, 255, 255}},
}};

Colour RampColour(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < kRamp.size(); ++i) {
        if (t <= kRamp[i].at) {
            const RampStop& a = kRamp[i - 1];
            const RampStop& b = kRamp[i];
            const double f = (t - a.at) / (b.at - a.at);
            return {a.colour.r + (b.colour.r - a.colour.r) * f, a.colour.g + (b.colour.g - a.colour.g) * f,
                    a.colour.b + (b.colour.b - a.colour.b) * f};
        }
    }
    return kRamp.back().colour;
}

struct Vec3 {
    double x, y, z;
};

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Normalised(Vec3 v)
{
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Key light from the upper left; a reflected glow comes from the lower right (y grows down).
const Vec3 kLight = Normalised({-0.55, -0.65, 0.75});
const Vec3 kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1.0});
const Vec3 kGlowDirection = Normalised({0.7, 0.7, 0.0});
constexpr double kDiffuse = 0.82;
constexpr double kGlow = 1.3;
constexpr double kShininess = 55.0;

// Brightness at (u, v), in units of the sphere's radius from its centre; u² + v² ≤ 1.
double Brightness(double u, double v)
{
    const Vec3 normal{u, v, std::sqrt(std::max(0.0, 1.0 - u * u - v * v))};
    const double diffuse = std::max(0.0, Dot(normal, kLight));
    const double edge = 1.0 - normal.z;
    const double glow = edge * edge * std::max(0.0, Dot(normal, kGlowDirection));
    const double specular = std::pow(std::max(0.0, Dot(normal, kHalfway)), kShininess);
    return std::clamp(kDiffuse * diffuse + kGlow * glow + specular, 0.0, 1.0);
}

QRgb ToRgb(Colour c, int alpha = 255)
{
    const auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgba(channel(c.r), channel(c.g), channel(c.b), alpha);
}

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
            sum += Brightness(u, v);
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
        const QRgb c = ToRgb(RampColour(double(i - 1) / (kRampEntries - 1)));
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
constexpr double kThemeRadius = 0.48; // of the icon's size: the whole sphere, with a small margin
constexpr int kThemeSupersampling = 4;

QImage ThemeIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    const double radius = kThemeRadius * size;
    const double centre = size / 2.0;
    const int samples = kThemeSupersampling * kThemeSupersampling;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Colour sum{0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < kThemeSupersampling; ++sy)
                for (int sx = 0; sx < kThemeSupersampling; ++sx) {
                    const double u = (x + (sx + 0.5) / kThemeSupersampling - centre) / radius;
                    const double v = (y + (sy + 0.5) / kThemeSupersampling - centre) / radius;
                    if (u * u + v * v > 1.0)
                        continue;
                    const Colour c = RampColour(Brightness(u, v));
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++covered;
                }
            const double k = covered ? 1.0 / covered : 0.0;
            image.setPixel(x, y, ToRgb({sum.r * k, sum.g * k, sum.b * k}, covered * 255 / samples));
        }
    return image;
}

void SaveThemeIcons(const std::filesystem::path& folder)
{
    for (int size : kThemeSizes) {
        const auto path = folder / "icons" / ("obrotki-" + std::to_string(size) + ".png");
        std::filesystem::create_directories(path.parent_path());
        if (!ThemeIcon(size).save(QString::fromStdString(path.string()), "PNG"))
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
