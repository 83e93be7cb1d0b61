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

// The dynamic property of a widget on which the layout (ui/scale/LayoutScale.h) keeps the scale
// its window is shown at, for the controls (ui/widgets) to draw at: set on the window whose
// scale is set and on each window laid out at its owner's scale.
inline constexpr char kControlScaleProperty[] = "obrotkiControlScale";

} // namespace obrotki
