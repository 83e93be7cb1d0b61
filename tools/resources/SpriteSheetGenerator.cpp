// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the sprite sheet Figury.bmp: nine glossy bevelled buttons and one granite stone tile,
// each 30 by 30 pixels, side by side. Usage: make_sprite_sheet [output folder]

#include "tools/resources/Bmp24.h"
#include "tools/resources/ByteWriter.h"
#include "tools/resources/SeededRandom.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <iostream>

namespace {

using obrotki::tools::SeededRandom;

constexpr int kTileSize = 30;
constexpr int kButtonTiles = 9;
constexpr int kStoneTile = 9;
constexpr int kTileCount = 10;

constexpr QRgb kTileBackground = 0xC1C1C1;
constexpr std::array<QRgb, kButtonTiles> kFaceColours = {
    0x009240, 0xDC2B19, 0x008FE0, 0xEF9C9E, 0xFEF800, 0x2B0E72, 0xABF13A, 0x936C6D, 0x605D5C,
};

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour FromRgb(QRgb rgb) { return {double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))}; }

Colour Mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }

QRgb ToRgb(Colour c)
{
    const auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

const Colour kWhite{255, 255, 255};
const Colour kBlack{0, 0, 0};

struct Vec3 {
    double x, y, z;
};

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Normalised(Vec3 v)
{
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// ---- Buttons -------------------------------------------------------------------------------
// Tile coordinates are continuous: pixel (x, y) covers [x, x + 1) by [y, y + 1). The button
// is 29 pixels across, leaving the last column and row of the tile to the grey square.

constexpr double kButtonCentre = 14.5;
constexpr double kOuterRadius = 14.5;
constexpr double kFaceRadius = 8.0;        // the flat face is 16 pixels across
constexpr double kFaceEdgeTilt = 0.15;     // radians; a slight step sets the face off the bevel
constexpr double kRimSlope = 1.30;         // radians; the bevel steepens towards the rim
constexpr double kLightenGain = 0.85;      // how far the lit side goes towards white
constexpr double kShininess = 45.0;
constexpr double kSpecularStrength = 0.95;
constexpr int kSupersampling = 8;          // samples per pixel along each axis

// Light from the upper left, in front of the screen (y grows downwards).
const Vec3 kLight = Normalised({-1.0, -1.0, 1.25});
const Vec3 kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1.0});

// The bevel ring is a rounded slope: its normal tilts away from the centre, more so towards
// the rim, so the upper-left part catches the light and the lower-right part falls into shadow.
Colour BevelColour(Colour face, double dx, double dy, double r)
{
    const double s = (r - kFaceRadius) / (kOuterRadius - kFaceRadius);
    const double tilt = kFaceEdgeTilt + (kRimSlope - kFaceEdgeTilt) * s * s * (1.6 - 0.6 * s);
    const Vec3 normal{dx / r * std::sin(tilt), dy / r * std::sin(tilt), std::cos(tilt)};

    const double lit = std::max(0.0, Dot(normal, kLight)) / kLight.z;
    Colour colour = lit >= 1.0 ? Mix(face, kWhite, (lit - 1.0) * kLightenGain) : Scale(face, lit);
    const double specular = kSpecularStrength * std::pow(std::max(0.0, Dot(normal, kHalfway)), kShininess);
    return Mix(colour, kWhite, std::min(1.0, specular));
}

// Colour of the button at one sample point, or nothing outside it.
bool ButtonSample(Colour face, double x, double y, Colour& colour)
{
    const double dx = x - kButtonCentre;
    const double dy = y - kButtonCentre;
    const double r = std::hypot(dx, dy);
    if (r > kOuterRadius)
        return false;
    colour = r <= kFaceRadius ? face : BevelColour(face, dx, dy, r);
    return true;
}

QRgb ButtonPixel(Colour face, int px, int py)
{
    const Colour background = FromRgb(kTileBackground);
    Colour sum;
    for (int sy = 0; sy < kSupersampling; ++sy) {
        for (int sx = 0; sx < kSupersampling; ++sx) {
            const double x = px + (sx + 0.5) / kSupersampling;
            const double y = py + (sy + 0.5) / kSupersampling;
            Colour sample = background;
            ButtonSample(face, x, y, sample);
            sum = {sum.r + sample.r, sum.g + sample.g, sum.b + sample.b};
        }
    }
    return ToRgb(Scale(sum, 1.0 / (kSupersampling * kSupersampling)));
}

void DrawButton(QImage& sheet, int tile, QRgb faceRgb)
{
    const Colour face = FromRgb(faceRgb);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            sheet.setPixel(tile * kTileSize + x, y, ButtonPixel(face, x, y));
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
constexpr int kNoiseCell = 5;

using StoneField = std::array<std::array<Colour, kTileSize>, kTileSize>;

// Smooth value noise on a coarse grid, so the granite has patches of blue-grey and teal.
std::array<std::array<double, kTileSize>, kTileSize> PatchNoise(SeededRandom& random)
{
    constexpr int kGrid = kTileSize / kNoiseCell + 2;
    std::array<std::array<double, kGrid>, kGrid> lattice{};
    for (auto& row : lattice)
        for (double& v : row)
            v = random.Unit();
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    std::array<std::array<double, kTileSize>, kTileSize> noise{};
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int gx = x / kNoiseCell, gy = y / kNoiseCell;
            const double tx = smooth(double(x % kNoiseCell) / kNoiseCell);
            const double ty = smooth(double(y % kNoiseCell) / kNoiseCell);
            const double top = lattice[gy][gx] + (lattice[gy][gx + 1] - lattice[gy][gx]) * tx;
            const double bottom = lattice[gy + 1][gx] + (lattice[gy + 1][gx + 1] - lattice[gy + 1][gx]) * tx;
            noise[y][x] = top + (bottom - top) * ty;
        }
    }
    return noise;
}

StoneField GraniteField()
{
    SeededRandom random(kStoneSeed);
    const auto patches = PatchNoise(random);
    StoneField field{};
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            Colour c = Mix(kBlueGrey, kTeal, patches[y][x]);
            c = Scale(c, 0.88 + 0.24 * random.Unit()); // fine grain
            const double speck = random.Unit();
            if (speck < kDarkSpeckChance)
                c = Mix(c, kDarkSpeck, 0.6);
            else if (speck < kDarkSpeckChance + kLightSpeckChance)
                c = Mix(c, kLightSpeck, 0.55);
            field[y][x] = c;
        }
    }
    return field;
}

// Shifts the granite so its mean is the stone's intended average colour.
void MatchAverage(StoneField& field)
{
    Colour sum;
    for (const auto& row : field)
        for (const Colour& c : row)
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
    const double n = kTileSize * kTileSize;
    const Colour shift{kStoneAverage.r - sum.r / n, kStoneAverage.g - sum.g / n, kStoneAverage.b - sum.b / n};
    for (auto& row : field)
        for (Colour& c : row)
            c = {c.r + shift.r, c.g + shift.g, c.b + shift.b};
}

void DrawStone(QImage& sheet, int tile)
{
    StoneField field = GraniteField();
    MatchAverage(field);
    const int left = tile * kTileSize;
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            sheet.setPixel(left + x, y, ToRgb(field[y][x]));
    for (int y = 0; y < kTileSize; ++y)
        sheet.setPixel(left, y, kStoneLeftColumn);
    for (int x = 0; x < kTileSize; ++x)
        sheet.setPixel(left + x, kTileSize - 1, kStoneBottomRow);
}

QImage SpriteSheet()
{
    QImage sheet(kTileCount * kTileSize, kTileSize, QImage::Format_RGB32);
    for (int tile = 0; tile < kButtonTiles; ++tile)
        DrawButton(sheet, tile, kFaceColours[tile]);
    DrawStone(sheet, kStoneTile);
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const auto path = obrotki::tools::OutputFolder(argc, argv) / "Figury.bmp";
        obrotki::tools::SaveBytes(path, obrotki::tools::EncodeBmp24(SpriteSheet()));
        std::cout << "wrote " << path.string() << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
