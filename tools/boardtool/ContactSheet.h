// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One picture of a whole board set for review: every board as the board view paints it, with
// its active junctions marked, its miniature beside it and its number and title above.

#include "boards/BoardText.h"

#include <QImage>

namespace obrotki::boardtool {

inline constexpr int kSheetColumns = 10;
inline constexpr int kSheetTileWidth = 620;
inline constexpr int kSheetTileHeight = 500;
inline constexpr int kSheetLabelHeight = 24;
inline constexpr int kSheetMiniatureGap = 10;
inline constexpr QRgb kJunctionMark = 0xFFD7D700;
inline constexpr int kJunctionMarkSize = 16;

// The top-left corner of board n's view in the sheet; its miniature sits to the right of it.
QPoint SheetViewOrigin(int number);
QPoint SheetMiniatureOrigin(int number);
// Where junction n's mark lies in the board view.
QRect JunctionMarkRect(int n);

QImage RenderContactSheet(const boards::BoardSource& source, const QImage& spriteSheet);

} // namespace obrotki::boardtool
