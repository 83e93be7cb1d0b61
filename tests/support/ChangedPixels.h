// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where two pictures of the same size differ: the smallest rectangle holding every pixel that
// is not the same in both (empty when they are equal).

#include <QImage>
#include <QRect>

namespace obrotki::test {

inline QRect ChangedPixels(const QImage& before, const QImage& after)
{
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (lineA[x] != lineB[x])
                changed |= QRect(x, y, 1, 1);
    }
    return changed;
}

} // namespace obrotki::test
