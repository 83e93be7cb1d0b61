// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures drawn for a widget's own pixels: drawn again only where a pixel of the 100 % layout
// is more than one device pixel, at exactly that scale, and left to the 100 % picture where a
// board cannot be drawn.
#include "core/Errors.h"
#include "ui/scale/LayoutScale.h"
#include "ui/scale/PixelPictures.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace obrotki {
namespace {

TEST(PixelPictures, AreDrawnAtTheWidgetsOwnScaleOnlyWhereItHasMorePixels)
{
    QWidget root;
    auto* image = new QWidget(&root);
    const double ratio = image->devicePixelRatioF(); // the screen's, as the run sets it
    for (const double layoutScale : {1.0, 1.5, 2.0}) {
        SetLayoutScale(root, layoutScale);
        const double scale = layoutScale * ratio;
        const bool ownPixels = !qFuzzyCompare(scale, 1.0);
        std::optional<double> drawnAt;
        const QImage picture = PictureForPixels(*image, [&](double at) {
            drawnAt = at;
            return QImage(4, 4, QImage::Format_RGB32);
        });
        EXPECT_EQ(OwnPixelScale(*image), ownPixels ? std::optional(scale) : std::nullopt) << layoutScale;
        EXPECT_EQ(drawnAt, OwnPixelScale(*image)) << layoutScale;
        EXPECT_EQ(picture.isNull(), !ownPixels) << layoutScale;
        if (ownPixels) {
            EXPECT_EQ(picture.devicePixelRatio(), scale) << layoutScale;
        }
    }
}

TEST(PixelPictures, ABoardThatCannotBeDrawnLeavesThe100PercentPicture)
{
    QWidget root;
    auto* image = new QWidget(&root);
    SetLayoutScale(root, 2);
    const QImage picture =
        PictureForPixels(*image, [](double) -> QImage { throw ConvertError("a cell no sprite shows"); });
    EXPECT_TRUE(picture.isNull());
}

} // namespace
} // namespace obrotki
