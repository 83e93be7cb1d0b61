// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pictures drawn at run time, each kept by the size in pixels it was drawn at: a window
// that changes screens or size draws each size once.

#include <QImage>
#include <QSize>

#include <future>
#include <map>
#include <utility>

namespace obrotki {

class ArtCache {
public:
    // The sprite sheet for tiles `tileSize` pixels square (SpriteSheetArt), with the colour
    // marks or without.
    const QImage& SpriteSheet(int tileSize, bool colourMarks);
    // Starts drawing the sprite sheet for `tileSize` on another thread, so that the first
    // SpriteSheet() of that size finds it drawn, or waits only for the rest of it.
    void PrepareSpriteSheet(int tileSize);
    // The ornament drawn at `scale` (OrnamentArt), kept by its size.
    const QImage& Ornament(double scale);

private:
    QImage TakePreparedOrDraw(int tileSize);

    std::map<std::pair<int, bool>, QImage> sheets_;
    std::map<int, std::future<QImage>> preparing_;
    std::map<std::pair<int, int>, QImage> ornaments_;
};

} // namespace obrotki
