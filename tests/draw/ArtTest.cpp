// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures drawn at run time: at their own size they are the embedded files pixel for
// pixel, and at a larger size they are drawn anew, not enlarged.

#include "draw/ArtCache.h"
#include "draw/BoardView.h"
#include "draw/ColourMarks.h"
#include "draw/IconArt.h"
#include "draw/OrnamentArt.h"
#include "draw/Palette.h"
#include "draw/Pictures.h"
#include "draw/SpriteArt.h"
#include "resources/ResourcePaths.h"

#include <gtest/gtest.h>

#include <functional>

namespace obrotki {
namespace {

// The first pixel where two pictures differ, or nothing when they are the same.
std::string FirstDifference(const QImage& drawn, const QImage& expected)
{
    if (drawn.size() != expected.size())
        return "size " + std::to_string(drawn.width()) + "x" + std::to_string(drawn.height());
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

TEST(Art, AtItsOwnSizeIsTheEmbeddedPicture)
{
    struct Case {
        const char* name;
        std::function<QImage()> draw;
        const char* path;
        const char* format;
    };
    const Case cases[] = {
        {"sprite sheet", [] { return SpriteSheetArt(kArtTileSize); }, resources::kSpriteSheet, "BMP"},
        {"ornament", [] { return OrnamentArt(1.0); }, resources::kOrnament, "BMP"},
        {"window icon", [] { return IconArt(64); }, resources::kWindowIcon, "PNG"},
    };
    for (const Case& c : cases) {
        const QImage embedded = ReadPicture(c.path, c.format);
        ASSERT_FALSE(embedded.isNull()) << c.name;
        EXPECT_EQ(FirstDifference(c.draw(), embedded), "") << c.name;
    }
}

// Nearest-neighbour enlargement: what Qt shows when a 1x picture is drawn on a denser screen.
QImage Enlarged(const QImage& picture, QSize size) { return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation); }

TEST(Art, LargerPicturesAreDrawnAnew)
{
    struct Case {
        const char* name;
        QImage small, large;
    };
    const Case cases[] = {
        {"sprite sheet at 45", SpriteSheetArt(kArtTileSize), SpriteSheetArt(45)},
        {"sprite sheet at 60", SpriteSheetArt(kArtTileSize), SpriteSheetArt(60)},
        {"ornament at 1.5", OrnamentArt(1.0), OrnamentArt(1.5)},
        {"ornament at 2", OrnamentArt(1.0), OrnamentArt(2.0)},
    };
    for (const Case& c : cases)
        EXPECT_NE(FirstDifference(c.large, Enlarged(c.small, c.large.size())), "") << c.name;
}

// The shapes keep their places at every size: the button's face in the middle of its tile, the
// grey square in the tile's corner, the stone's black bottom edge one unit high.
TEST(Art, ShapesKeepTheirPlacesAtEverySize)
{
    constexpr QRgb kGreenFace = 0xFF009240;
    constexpr QRgb kTileGrey = 0xFFC1C1C1;
    for (const int tile : {30, 38, 45, 60, 90}) {
        const QImage sheet = SpriteSheetArt(tile);
        ASSERT_EQ(sheet.size(), QSize(10 * tile, tile));
        const int unit = std::max(1, int(std::lround(tile / 30.0)));
        EXPECT_EQ(sheet.pixel(tile / 2, tile / 2), kGreenFace) << tile;
        EXPECT_EQ(sheet.pixel(tile - 1, tile - 1), kTileGrey) << tile;
        EXPECT_EQ(sheet.pixel(9 * tile + tile / 2, tile - unit), 0xFF000000u) << tile;
        EXPECT_NE(sheet.pixel(9 * tile + tile / 2, tile - unit - 1), 0xFF000000u) << tile;
    }
}

// The dark look's sheet draws the same buttons and stone on its own square: only where the
// classic sheet shows its grey square or blends a button's rim into it do the pixels differ.
TEST(Art, TheDarkSheetChangesOnlyTheSquareBehindTheButtons)
{
    constexpr QRgb kTileGrey = 0xFFC1C1C1;
    for (const int tile : {30, 60}) {
        const QImage classic = SpriteSheetArt(tile, Theme::Classic);
        const QImage dark = SpriteSheetArt(tile, Theme::Dark);
        ASSERT_EQ(dark.size(), classic.size());
        EXPECT_EQ(dark.pixel(tile - 1, tile - 1), PaletteOf(Theme::Dark).tileBackground) << tile;
        EXPECT_EQ(dark.copy(9 * tile, 0, tile, tile), classic.copy(9 * tile, 0, tile, tile)) << "the stone, " << tile;
        for (int y = 0; y < tile; ++y)
            for (int x = 0; x < 9 * tile; ++x) {
                const int dx = x % tile - tile / 2, dy = y - tile / 2;
                // Inside the flat face (8 of the tile's 30 units from its centre) nothing changes.
                if (dx * dx + dy * dy < (tile * 8 / 30) * (tile * 8 / 30)) {
                    ASSERT_EQ(dark.pixel(x, y), classic.pixel(x, y)) << x << "," << y << " at " << tile;
                }
                if (classic.pixel(x, y) == kTileGrey) {
                    ASSERT_EQ(dark.pixel(x, y), PaletteOf(Theme::Dark).tileBackground) << x << "," << y;
                }
            }
    }
}

// A sheet drawn ahead on another thread is the sheet drawn when asked, with the marks too; the
// empty view made beside it is the background, handed out once.
TEST(Art, ABoardViewPreparedAheadIsTheOneDrawnWhenAsked)
{
    ArtCache art;
    EXPECT_TRUE(art.TakeEmptyBoardView(892).isNull());
    art.PrepareBoardView(60, 892);
    art.PrepareBoardView(60, 892); // once is enough
    EXPECT_EQ(art.SpriteSheet(60, true), WithColourMarks(SpriteSheetArt(60)));
    EXPECT_EQ(art.SpriteSheet(60, false), SpriteSheetArt(60));

    QImage background(892, 892, QImage::Format_RGB32);
    background.fill(BoardBackground());
    EXPECT_EQ(art.TakeEmptyBoardView(892), background);
    EXPECT_TRUE(art.TakeEmptyBoardView(892).isNull());
}

} // namespace
} // namespace obrotki
