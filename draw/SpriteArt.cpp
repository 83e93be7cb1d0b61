// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every shape is described in the units of the 30-pixel tile and sampled at the pixels of the
// tile asked for, so a larger tile is the same button, not an enlargement of its pixels.

#include "draw/SpriteArt.h"

#include "draw/Palette.h"
#include "draw/Scale.h"
#include "draw/SeededRandom.h"
#include "draw/Shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace obrotki {

namespace {

constexpr int kButtonTiles = 9;
constexpr int kStoneTile = 9;

constexpr std::array<QRgb, kButtonTiles> kFaceColours = {
    0x009240, 0xDC2B19, 0x008FE0, 0xEF9C9E, 0xFEF800, 0x2B0E72, 0xABF13A, 0x936C6D, 0x605D5C,
};

using namespace shading;

Colour FromRgb(QRgb rgb) { return {double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))}; }

Colour Mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }

const Colour kWhite{255, 255, 255};

// One tile as drawn: its size in pixels, the pixels per unit of the 30-pixel tile and the
// colour of the square behind a button.
struct Tile {
    Tile(int pixels, QRgb back) : size(pixels), unit(double(pixels) / kArtTileSize), background(back) {}
    int size;
    double unit;
    QRgb background;
    // A line one unit thick, in whole pixels.
    int Line() const { return ScaledLine(unit); }
};

// ---- Buttons -------------------------------------------------------------------------------
// Tile coordinates are continuous: pixel (x, y) of the 30-pixel tile covers [x, x + 1) by
// [y, y + 1). The button is 29 units across, leaving the last unit of the tile to the grey square.

constexpr double kButtonCentre = 14.5;
constexpr double kOuterRadius = 14.5;
constexpr double kFaceRadius = 8.0;        // the flat face is 16 units across
constexpr double kFaceEdgeTilt = 0.15;     // radians; a slight step sets the face off the bevel
constexpr double kRimSlope = 1.30;         // radians; the bevel steepens towards the rim
constexpr double kLightenGain = 0.85;      // how far the lit side goes towards white
constexpr double kShininess = 45.0;
constexpr double kSpecularStrength = 0.95;
constexpr int kSupersampling = 8;          // samples per unit along each axis
constexpr int kFewestSamples = 2;          // samples per pixel along each axis, however large

// Light from the upper left, in front of the screen (y grows downwards).
const Vec3 kLight = Normalised({-1.0, -1.0, 1.25});
const Vec3 kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1.0});

// How one sample point of a button is lit; the same for every face colour, so a sheet works it
// out once for its nine buttons.
struct SampleLight {
    enum class Where { Outside, Face, Bevel };
    Where where = Where::Outside;
    double lit = 0;      // the bevel's diffuse light, over that of the flat face
    double specular = 0; // the bevel's highlight
};

// The bevel ring is a rounded slope: its normal tilts away from the centre, more so towards
// the rim, so the upper-left part catches the light and the lower-right part falls into shadow.
SampleLight BevelLight(double dx, double dy, double r)
{
    const double s = (r - kFaceRadius) / (kOuterRadius - kFaceRadius);
    const double tilt = kFaceEdgeTilt + (kRimSlope - kFaceEdgeTilt) * s * s * (1.6 - 0.6 * s);
    const Vec3 normal{dx / r * std::sin(tilt), dy / r * std::sin(tilt), std::cos(tilt)};
    const double lit = std::max(0.0, Dot(normal, kLight)) / kLight.z;
    const double specular = kSpecularStrength * std::pow(std::max(0.0, Dot(normal, kHalfway)), kShininess);
    return {SampleLight::Where::Bevel, lit, specular};
}

// The light at one point in units.
SampleLight LightAt(double x, double y)
{
    const double dx = x - kButtonCentre;
    const double dy = y - kButtonCentre;
    const double r = std::hypot(dx, dy);
    if (r > kOuterRadius)
        return {};
    if (r <= kFaceRadius)
        return {SampleLight::Where::Face};
    return BevelLight(dx, dy, r);
}

Colour Shade(Colour face, Colour background, const SampleLight& light)
{
    switch (light.where) {
    case SampleLight::Where::Outside:
        return background;
    case SampleLight::Where::Face:
        return face;
    case SampleLight::Where::Bevel:
        break;
    }
    const Colour colour =
        light.lit >= 1.0 ? Mix(face, kWhite, (light.lit - 1.0) * kLightenGain) : Scale(face, light.lit);
    return Mix(colour, kWhite, std::min(1.0, light.specular));
}

// Larger tiles take fewer samples per pixel, so every size takes about as many per unit.
int SamplesPerPixel(const Tile& tile)
{
    return std::max(kFewestSamples, int(std::ceil(kSupersampling / tile.unit)));
}

// The nearest and farthest distances from the button's centre to a pixel's square, in units.
std::pair<double, double> PixelReach(const Tile& tile, int px, int py)
{
    const auto span = [&tile](int pixel) {
        const double from = pixel / tile.unit - kButtonCentre, to = (pixel + 1) / tile.unit - kButtonCentre;
        const double nearest = from > 0 ? from : (to < 0 ? -to : 0.0);
        return std::make_pair(nearest, std::max(std::abs(from), std::abs(to)));
    };
    const auto [nearX, farX] = span(px);
    const auto [nearY, farY] = span(py);
    return {std::hypot(nearX, nearY), std::hypot(farX, farY)};
}

using FaceColours = std::array<Colour, kButtonTiles>;
using ButtonPixels = std::array<QRgb, kButtonTiles>;

// Pixel (px, py) of each of the nine buttons, averaged over samples spread evenly across it.
ButtonPixels SampledPixels(const FaceColours& faces, const Tile& tile, int samples, int px, int py)
{
    const Colour background = FromRgb(tile.background);
    std::vector<SampleLight> lights;
    lights.reserve(std::size_t(samples) * samples);
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx)
            lights.push_back(LightAt((px + (sx + 0.5) / samples) / tile.unit, (py + (sy + 0.5) / samples) / tile.unit));
    ButtonPixels pixels{};
    for (int index = 0; index < kButtonTiles; ++index) {
        Colour sum;
        for (const SampleLight& light : lights) {
            const Colour sample = Shade(faces[index], background, light);
            sum = {sum.r + sample.r, sum.g + sample.g, sum.b + sample.b};
        }
        pixels[index] = ToRgb(Scale(sum, 1.0 / (samples * samples)));
    }
    return pixels;
}

ButtonPixels ButtonPixel(const FaceColours& faces, const Tile& tile, int samples, int px, int py)
{
    ButtonPixels pixels{};
    // A pixel wholly on the flat face or wholly outside the button is one colour: every sample
    // would be the same.
    const auto [nearest, farthest] = PixelReach(tile, px, py);
    if (farthest < kFaceRadius) {
        for (int index = 0; index < kButtonTiles; ++index)
            pixels[index] = ToRgb(faces[index]);
        return pixels;
    }
    if (nearest > kOuterRadius) {
        pixels.fill(ToRgb(FromRgb(tile.background)));
        return pixels;
    }
    // Inside the bevel the colour changes smoothly, so a larger tile samples such pixels more
    // sparsely; the rim and the face's edge keep every sample. The embedded size samples every
    // pixel alike, as its file was made.
    if (tile.unit > 1 && nearest > kFaceRadius && farthest < kOuterRadius)
        samples = kFewestSamples;
    return SampledPixels(faces, tile, samples, px, py);
}

// The nine buttons side by side from the left of the sheet.
void DrawButtons(QImage& sheet, const Tile& tile)
{
    FaceColours faces;
    std::transform(kFaceColours.begin(), kFaceColours.end(), faces.begin(), FromRgb);
    const int samples = SamplesPerPixel(tile);
    for (int y = 0; y < tile.size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
        for (int x = 0; x < tile.size; ++x) {
            const ButtonPixels pixels = ButtonPixel(faces, tile, samples, x, y);
            for (int index = 0; index < kButtonTiles; ++index)
                line[index * tile.size + x] = pixels[index];
        }
    }
}

// ---- Stone tile ----------------------------------------------------------------------------

constexpr std::uint64_t kStoneSeed = 0x0B207C1;
const Colour kBlueGrey{76, 84, 108};
const Colour kTeal{62, 108, 102};
const Colour kDarkSpeck{34, 42, 46};
const Colour kLightSpeck{140, 152, 154};
constexpr double kDarkSpeckChance = 0.11;
constexpr double kLightSpeckChance = 0.05;
const Colour kStoneAverage{0x55, 0x5E, 0x5E};
constexpr QRgb kStoneLeftColumn = 0xBFC3C3;
constexpr QRgb kStoneBottomRow = 0x000000;
constexpr int kNoiseCell = 5;                           // units
constexpr int kNoiseGrid = kArtTileSize / kNoiseCell + 2; // lattice points along each axis

// Pixels row by row.
using StoneField = std::vector<Colour>;

// Smooth value noise on a coarse grid, so the granite has patches of blue-grey and teal.
std::vector<double> PatchNoise(SeededRandom& random, const Tile& tile)
{
    std::array<std::array<double, kNoiseGrid>, kNoiseGrid> lattice{};
    for (auto& row : lattice)
        for (double& v : row)
            v = random.Unit();
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    // The lattice cell of a pixel and how far into it the pixel lies.
    const auto place = [&tile](int pixel, int& cell) {
        const double units = pixel / tile.unit;
        cell = int(units) / kNoiseCell;
        return (units - cell * kNoiseCell) / kNoiseCell;
    };
    std::vector<double> noise(std::size_t(tile.size) * tile.size);
    for (int y = 0; y < tile.size; ++y) {
        for (int x = 0; x < tile.size; ++x) {
            int gx = 0, gy = 0;
            const double tx = smooth(place(x, gx));
            const double ty = smooth(place(y, gy));
            const double top = lattice[gy][gx] + (lattice[gy][gx + 1] - lattice[gy][gx]) * tx;
            const double bottom = lattice[gy + 1][gx] + (lattice[gy + 1][gx + 1] - lattice[gy + 1][gx]) * tx;
            noise[std::size_t(y) * tile.size + x] = top + (bottom - top) * ty;
        }
    }
    return noise;
}

// The grain and the specks are drawn pixel by pixel, so a larger tile has a finer grain.
StoneField GraniteField(const Tile& tile)
{
    SeededRandom random(kStoneSeed);
    const auto patches = PatchNoise(random, tile);
    StoneField field(patches.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        Colour c = Mix(kBlueGrey, kTeal, patches[i]);
        c = Scale(c, 0.88 + 0.24 * random.Unit()); // fine grain
        const double speck = random.Unit();
        if (speck < kDarkSpeckChance)
            c = Mix(c, kDarkSpeck, 0.6);
        else if (speck < kDarkSpeckChance + kLightSpeckChance)
            c = Mix(c, kLightSpeck, 0.55);
        field[i] = c;
    }
    return field;
}

// Shifts the granite so its mean is the stone's intended average colour.
void MatchAverage(StoneField& field)
{
    Colour sum;
    for (const Colour& c : field)
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
    const double n = double(field.size());
    const Colour shift{kStoneAverage.r - sum.r / n, kStoneAverage.g - sum.g / n, kStoneAverage.b - sum.b / n};
    for (Colour& c : field)
        c = {c.r + shift.r, c.g + shift.g, c.b + shift.b};
}

void DrawStone(QImage& sheet, const Tile& tile, int index)
{
    StoneField field = GraniteField(tile);
    MatchAverage(field);
    const int left = index * tile.size;
    for (int y = 0; y < tile.size; ++y)
        for (int x = 0; x < tile.size; ++x)
            sheet.setPixel(left + x, y, ToRgb(field[std::size_t(y) * tile.size + x]));
    for (int y = 0; y < tile.size; ++y)
        for (int x = 0; x < tile.Line(); ++x)
            sheet.setPixel(left + x, y, kStoneLeftColumn);
    for (int y = tile.size - tile.Line(); y < tile.size; ++y)
        for (int x = 0; x < tile.size; ++x)
            sheet.setPixel(left + x, y, kStoneBottomRow);
}

} // namespace

QImage SpriteSheetArt(int tileSize, Theme theme)
{
    const Tile tile(tileSize, PaletteOf(theme).tileBackground);
    QImage sheet(kArtTileCount * tileSize, tileSize, QImage::Format_RGB32);
    DrawButtons(sheet, tile);
    DrawStone(sheet, tile, kStoneTile);
    return sheet;
}

} // namespace obrotki
