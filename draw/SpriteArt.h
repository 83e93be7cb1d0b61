// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sprite sheet drawn from its description: nine glossy bevelled buttons and one granite
// stone tile side by side, each tile a square of any size. At 30 pixels it is the sheet the
// program embeds (Figury.bmp), pixel for pixel; larger tiles draw the same shapes with more
// pixels, for screens with more than one device pixel per window pixel.

#include "draw/Palette.h"

#include <QImage>

namespace obrotki {

constexpr int kArtTileSize = 30; // the tile of the embedded sheet
constexpr int kArtTileCount = 10;

// The whole sheet, tileSize pixels high and ten tiles wide, in Format_RGB32, with the square
// behind each button in the colour of `theme`.
QImage SpriteSheetArt(int tileSize, Theme theme = ActiveTheme());

} // namespace obrotki
