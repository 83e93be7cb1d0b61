// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one rule of pictures drawn for a widget's real pixels: every picture is drawn at 100 %,
// and where a pixel of the 100 % layout is more than one device pixel (the size setting times
// the screen's ratio, PhysicalScale), it is drawn again at that scale and shown instead. A
// picture that cannot be drawn there (a cell no sprite shows) leaves the 100 % one, enlarged.

#include <QImage>

#include <functional>
#include <optional>

class QWidget;

namespace obrotki {

// The device pixels per pixel of the 100 % layout that `widget` shows, where that is more than
// one; nothing where the 100 % picture has a device pixel for each of its pixels.
std::optional<double> OwnPixelScale(const QWidget& widget);
// The same for a scale already known.
std::optional<double> OwnPixelScale(double scale);

// What `draw` makes at the widget's own pixel scale, with that device pixel ratio; a null image
// where the 100 % picture serves, or where `draw` cannot draw the board (ConvertError).
QImage PictureForPixels(const QWidget& widget, const std::function<QImage(double scale)>& draw);

} // namespace obrotki
