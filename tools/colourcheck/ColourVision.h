// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a picture looks to a viewer with a colour vision deficiency, and in grey alone: the
// linear simulations of Machado, Oliveira and Fernandes (2009) at severity 1.0 for protanopia,
// deuteranopia and tritanopia, and the luminance of sRGB (ITU-R BT.709) for grey. Every one is
// a 3 x 3 matrix applied to linear RGB, so each row sums to 1 and greys stay as they are.
#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <string_view>

namespace obrotki::colourcheck {

enum class Vision { Protanopia, Deuteranopia, Tritanopia, Grey };

constexpr std::array<Vision, 4> kAllVisions = {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                               Vision::Grey};

// A lower-case English name, usable as a file name: "protanopia", ..., "grey".
std::string_view VisionName(Vision vision);

QRgb Simulate(Vision vision, QRgb colour);
// A 32-bit copy of the picture with every pixel simulated.
QImage Simulate(Vision vision, const QImage& picture);

// The distance of two colours in linear RGB, 0 for the same colour and about 1.73 for black
// and white: small enough to say whether two simulated colours look alike.
double LinearDistance(QRgb a, QRgb b);

} // namespace obrotki::colourcheck
