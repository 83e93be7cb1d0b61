// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The miniature of the target: an 11 x 11 grid of small outlined circles on a silver square.
// It carries no colour marks (ColourMarks.h): a symbol that fits inside a 12-pixel circle is a
// blur of a few pixels in which a plus, a cross and three dots look alike.

#include "core/Board.h"

#include "draw/Palette.h"

#include <QColor>
#include <QImage>

namespace obrotki {

constexpr int kPreviewSize = 140;
constexpr int kPreviewPitch = 12;
constexpr int kPreviewMargin = 4;
// The miniature's empty cells, in the theme shown now.
inline QRgb PreviewBackground() { return ActivePalette().previewBackground; }

// The fill colour of a sprite code 1 ... 9; code 0 keeps `current`.
QRgb PreviewColour(int code, QRgb current);

// Repaints the whole miniature. A bad cell raises ConvertError and leaves what was painted.
void DrawPreview(QImage& miniature, const TBoard& board);

QImage MakePreviewPicture();

// The same miniature drawn at `scale` times the size with smooth circles, for screens with more
// than one device pixel per window pixel.
QImage RenderPreview(const TBoard& board, qreal scale);

} // namespace obrotki
