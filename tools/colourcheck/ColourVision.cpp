// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulation matrices and their application to pixels in linear RGB.

#include "tools/colourcheck/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace obrotki::colourcheck {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Linear = std::array<double, 3>;

// Machado, Oliveira, Fernandes: "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE TVCG 15(6), 2009; the matrices for severity 1.0.
constexpr Matrix kProtanopia = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
// Each row gives one output channel from red, green and blue input. Negative weights can leave the
// 0 to 1 range: pure blue gives red -0.227968, which FromLinear clamps to 0.
constexpr Matrix kDeuteranopia = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
// Weights above 1 overshoot as well: pure red gives red 1.255528, clamped to 1.
constexpr Matrix kTritanopia = {{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};
constexpr Linear kLuminance = {0.2126, 0.7152, 0.0722};
// Three equal rows put the same luminance in each channel, which makes the result grey.
constexpr Matrix kGrey = {kLuminance, kLuminance, kLuminance};

const Matrix& MatrixOf(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia: return kProtanopia;
    case Vision::Deuteranopia: return kDeuteranopia;
    case Vision::Tritanopia: return kTritanopia;
    // Grey leaves the switch for the final return, so there is a matrix on every path, and without
    // a default label a compiler can warn about an unhandled enumerator.
    case Vision::Grey: break;
    }
    return kGrey;
}

// Decodes an sRGB byte to 0 to 1. Bytes up to 10 (10 / 255 = 0.0392) take the straight part of the
// curve, 11 and above the power part.
double ToLinear(int value)
{
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int FromLinear(double v)
{
    // Clamping comes first, as the matrices can give values below 0 or above 1, which would not
    // fit a byte.
    v = std::clamp(v, 0.0, 1.0);
    const double encoded = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    // Rounds to nearest; cutting off the fraction could darken a colour that should come back
    // unchanged.
    return int(std::lround(encoded * 255.0));
}

Linear LinearOf(QRgb colour) { return {ToLinear(qRed(colour)), ToLinear(qGreen(colour)), ToLinear(qBlue(colour))}; }

} // namespace

std::string_view VisionName(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    case Vision::Grey: break;
    }
    return "grey";
}

QRgb Simulate(Vision vision, QRgb colour)
{
    const Matrix& m = MatrixOf(vision);
    const Linear in = LinearOf(colour);
    // Every row reads the untouched input, so no channel sees another's result. qRgb then makes
    // the pixel opaque, whatever alpha came in.
    const auto row = [&](int r) { return FromLinear(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2]); };
    return qRgb(row(0), row(1), row(2));
}

QImage Simulate(Vision vision, const QImage& picture)
{
    // RGB32 stores each pixel as one QRgb, which the cast of scanLine() below relies on. The
    // caller's picture is not changed, as scanLine() detaches shared data.
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::transform(line, line + result.width(), line, [vision](QRgb c) { return Simulate(vision, c); });
    }
    return result;
}

// Equal byte steps count for less in dark tones: grey 0 to 10 differs by about 0.003 per channel,
// 245 to 255 by about 0.087.
double LinearDistance(QRgb a, QRgb b)
{
    const Linear la = LinearOf(a);
    const Linear lb = LinearOf(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

} // namespace obrotki::colourcheck
