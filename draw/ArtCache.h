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
    // Starts making, on another thread, what the first board view at a new size needs: the
    // sprite sheet for `tileSize`, so that the first SpriteSheet() of that size finds it drawn
    // (or waits only for the rest of it), and an empty view `viewSize` pixels square, whose
    // memory is then already filled (four times the pixels at 200 %, slow to touch first).
    void PrepareBoardView(int tileSize, int viewSize);
    // The empty view prepared for `viewSize`, in the board's background colour; a null image
    // when none was prepared, or it was taken already.
    QImage TakeEmptyBoardView(int viewSize);
    // The ornament drawn at `scale` (OrnamentArt), kept by its size.
    const QImage& Ornament(double scale);
    // Forgets every picture, drawn or being drawn: the look's colours changed.
    void Clear();

private:
    struct BoardViewArt {
        QImage sheet;
        QImage emptyView;
    };
    QImage TakePreparedOrDraw(int tileSize);

    std::map<std::pair<int, bool>, QImage> sheets_;
    std::map<int, std::future<BoardViewArt>> preparing_;
    // Empty views made ahead, by their width.
    std::map<int, QImage> emptyViews_;
    std::map<std::pair<int, int>, QImage> ornaments_;
};

} // namespace obrotki
