// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scale/PixelPictures.h"

#include "core/Errors.h"
#include "ui/scale/LayoutScale.h"

namespace obrotki {

std::optional<double> OwnPixelScale(double scale)
{
    // Compared with a tolerance, since the scale can be a product of two factors: 1.0000000000001
    // still counts as 1 and gets no picture.
    if (qFuzzyCompare(scale, 1.0))
        return std::nullopt;
    return scale;
}

std::optional<double> OwnPixelScale(const QWidget& widget) { return OwnPixelScale(PhysicalScale(widget)); }

QImage PictureForPixels(const QWidget& widget, const std::function<QImage(double scale)>& draw)
{
    const std::optional<double> scale = OwnPixelScale(widget);
    if (!scale)
        return {};
    try {
        QImage picture = draw(*scale);
        // With this ratio a 60-pixel picture drawn at 1.5 measures 40 units, the size of the 100 %
        // one.
        picture.setDevicePixelRatio(*scale);
        return picture;
    } catch (const ConvertError&) {
        return {};
    }
}

} // namespace obrotki
