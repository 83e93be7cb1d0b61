// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How readable a text is, measured from the pixels it was painted with.

#include "draw/ColourMarks.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <map>

namespace obrotki::test {

// The contrast of the text in `area` of `image`: its most common colour is the background, the
// colour farthest from it in contrast the ink.
inline double TextContrast(const QImage& image, QRect area)
{
    area &= image.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most)
            background = colour, most = count;
    double contrast = 1;
    for (const auto& [colour, count] : counts)
        contrast = std::max(contrast, ContrastRatio(colour, background));
    return contrast;
}

} // namespace obrotki::test
