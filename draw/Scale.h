// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one rounding rule of every scaled layout: a length or position of the 100 % layout times
// the scale, rounded to the nearest whole pixel (halves away from zero). The board's cells are
// laid out from their own rounded pitch, so every cell is the same whole number of pixels.

#include <cmath>

namespace obrotki {

inline int ScaledLength(int length, double scale) { return int(std::lround(length * scale)); }

// A line one pixel wide at 100 %: never thinner than one pixel.
inline int ScaledLine(double scale) { return ScaledLength(1, scale) > 0 ? ScaledLength(1, scale) : 1; }

} // namespace obrotki
