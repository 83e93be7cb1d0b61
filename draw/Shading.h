// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the drawn pictures share: colours with fractional channels, rounded to a pixel's last,
// and the vectors their lighting is worked out with.

#include <QRgb>

#include <algorithm>
#include <cmath>

namespace obrotki::shading {

struct Colour {
    double r = 0, g = 0, b = 0;
};

inline QRgb ToRgb(Colour c, int alpha = 255)
{
    const auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgba(channel(c.r), channel(c.g), channel(c.b), alpha);
}

struct Vec3 {
    double x, y, z;
};

inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vec3 Normalised(Vec3 v)
{
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

} // namespace obrotki::shading
