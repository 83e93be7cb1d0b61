// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/ArtCache.h"

#include "draw/BoardView.h"
#include "draw/ColourMarks.h"
#include "draw/OrnamentArt.h"
#include "draw/SpriteArt.h"

namespace obrotki {

const QImage& ArtCache::SpriteSheet(int tileSize, bool colourMarks)
{
    const auto key = std::make_pair(tileSize, colourMarks);
    auto found = sheets_.find(key);
    if (found != sheets_.end())
        return found->second;
    // A marked sheet is made from the plain one, which the inner call caches too: asking for (32,
    // true) first leaves both (32, false) and (32, true) in sheets_. The map's insertions leave
    // references handed out earlier valid.
    QImage sheet = colourMarks ? WithColourMarks(SpriteSheet(tileSize, false)) : TakePreparedOrDraw(tileSize);
    return sheets_.emplace(key, std::move(sheet)).first->second;
}

void ArtCache::PrepareBoardView(int tileSize, int viewSize)
{
    // Checking the plain key is enough, because a marked sheet is never in sheets_ without it.
    if (sheets_.count({tileSize, false}) || preparing_.count(tileSize))
        return;
    // The task captures only the two sizes, so it does not touch the maps, which have no lock.
    preparing_.emplace(tileSize, std::async(std::launch::async, [tileSize, viewSize] {
                           QImage emptyView(viewSize, viewSize, QImage::Format_RGB32);
                           emptyView.fill(BoardBackground());
                           return BoardViewArt{SpriteSheetArt(tileSize), std::move(emptyView)};
                       }));
}

QImage ArtCache::TakePreparedOrDraw(int tileSize)
{
    auto prepared = preparing_.find(tileSize);
    if (prepared == preparing_.end())
        return SpriteSheetArt(tileSize);
    BoardViewArt art = prepared->second.get();
    preparing_.erase(prepared);
    // A prepared view reaches emptyViews_ only here, so TakeEmptyBoardView() finds it only after
    // SpriteSheet() has asked for its tile size.
    emptyViews_.insert_or_assign(art.emptyView.width(), std::move(art.emptyView));
    return std::move(art.sheet);
}

QImage ArtCache::TakeEmptyBoardView(int viewSize)
{
    auto found = emptyViews_.find(viewSize);
    if (found == emptyViews_.end())
        return {};
    QImage view = std::move(found->second);
    emptyViews_.erase(found);
    return view;
}

// References returned by SpriteSheet() and Ornament() dangle after this call.
void ArtCache::Clear()
{
    preparing_.clear(); // waits for what is being drawn
    sheets_.clear();
    emptyViews_.clear();
    ornaments_.clear();
}

const QImage& ArtCache::Ornament(double scale)
{
    const QSize size = OrnamentSizeAt(scale);
    // Scales that give the same pixel size share one picture, drawn at whichever scale came first.
    const auto key = std::make_pair(size.width(), size.height());
    auto found = ornaments_.find(key);
    if (found == ornaments_.end())
        found = ornaments_.emplace(key, OrnamentArt(scale)).first;
    return found->second;
}

} // namespace obrotki
