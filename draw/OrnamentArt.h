// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's ornament drawn from its description: a climbing vine with curling tendrils
// and small leaves in white, four grey-greens and black edge pixels. At scale 1 it is the
// embedded Ornament.bmp (50 by 88 pixels) pixel for pixel; at a larger scale the same vine is
// drawn with more pixels.

#include <QImage>
#include <QSize>

namespace obrotki {

constexpr QSize kOrnamentSize(50, 88);

// The size in pixels of the ornament at `scale`: the 50 by 88 of scale 1, scaled and rounded.
QSize OrnamentSizeAt(double scale);
// The ornament at `scale`, OrnamentSizeAt(scale) pixels, in Format_RGB32.
QImage OrnamentArt(double scale);

} // namespace obrotki
