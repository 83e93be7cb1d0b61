// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one typeface: "MS Sans Serif" with a character height of 11 pixels (8 points).
// The bitmap face shipped with Wine is loaded when it is installed; otherwise the closest
// scalable sans face stands in. Sizes are set in pixels, so no screen resolution changes them.

#include <QFont>
#include <QString>

class QPainter;
class QRect;

namespace obrotki {

constexpr int kCharacterHeight = 11;

QFont ObrotkiFont(int pixelSize = kCharacterHeight, bool bold = false);

// `font` at `scale` times its size. The classic face has its pixels for one size only: above or
// below it, the scalable face closest to it in width stands in.
QFont ScaledFont(QFont font, double scale);

// Whether the font is the classic face, whose lines the 100 % layout's heights were made for.
bool IsClassicFace(const QFont& font);

// The bitmap face has no bold cut. Like the classic raster renderer, bold text in it is drawn
// twice, one pixel apart, with each character one pixel wider; Qt alone would show it regular.
bool IsSimulatedBold(const QFont& font);

// Draws text with the painter's font, overstriking it when the bold is simulated.
void DrawFontText(QPainter& painter, const QRect& rect, int alignment, const QString& text);

// The width the text takes with DrawFontText.
int FontTextWidth(const QFont& font, const QString& text);

} // namespace obrotki
