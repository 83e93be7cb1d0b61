// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's icon, a glossy blue sphere, drawn from its description. Every point of the
// sphere maps to one brightness, and a single colour ramp from deep navy through blue and cyan
// to white turns brightness into colour.

#include <QColor>
#include <QImage>

namespace obrotki {

// The brightness at (u, v), in units of the sphere's radius from its centre; u² + v² ≤ 1.
double IconBrightness(double u, double v);
// The colour of a brightness from 0 to 1 (clamped).
QRgb IconRampColour(double brightness);
// The whole sphere, antialiased, with alpha: a square of `size` pixels in Format_ARGB32. The
// embedded icons/obrotki-<size>.png are these pictures.
QImage IconArt(int size);

} // namespace obrotki
