// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour marks painted from the real sprite sheet and read back from the view: with the
// marks off the view is exactly the sheet, with them on each button shows its own symbol and
// nothing else changes, every symbol stands out from its button for normal vision, the three
// simulated deficiencies and grey, and no two symbols share a shape.

#include "draw/BoardView.h"
#include "draw/ColourMarks.h"
#include "draw/Palette.h"
#include "tools/colourcheck/ColourVision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace obrotki {
namespace {

using colourcheck::Vision;

constexpr int kCodes = 10;
constexpr int kRow = 5;
constexpr double kAnyChange = 1.0 + 1e-9;  // a contrast ratio above 1: the luminance changed
// WCAG asks 4.5:1 for text and 3:1 for graphics; the marks keep 4.5:1 for normal vision.
constexpr double kTextContrast = 4.5;
constexpr double kGraphicsContrast = 3.0;

// Code c sits in row 5, column c.
TBoard EveryCode()
{
    TBoard board{};
    for (int code = 0; code < kCodes; ++code)
        board.Cells[kRow][code] = TCell{1, char('0' + code)};
    return board;
}

QImage Painted(BoardPainter& painter)
{
    QImage view = MakeBoardPicture();
    painter.DrawBoard(view, EveryCode());
    return view;
}

QImage PaintedWithMarks(bool on)
{
    BoardPainter painter(LoadSpriteSheet());
    painter.SetColourMarks(on);
    return Painted(painter);
}

// Draws in `theme` while it lasts: the sheet and the board's background of that look.
struct InTheme {
    explicit InTheme(Theme theme) { SetActiveTheme(theme); }
    ~InTheme() { SetActiveTheme(Theme::Classic); }
};

constexpr Theme kThemes[] = {Theme::Classic, Theme::Dark};

QPoint SpriteCorner(int code) { return QPoint(kCellPitch * code + kSpriteOffset, kCellPitch * kRow + kSpriteOffset); }

QPoint MarkCorner(int code) { return SpriteCorner(code) + QPoint(kMarkOffset, kMarkOffset); }

using Mask = std::vector<std::vector<bool>>;

Mask PatternMask(int code)
{
    Mask mask(kMarkSize, std::vector<bool>(kMarkSize));
    for (int y = 0; y < kMarkSize; ++y)
        for (int x = 0; x < kMarkSize; ++x)
            mask[y][x] = ColourMarkOf(code)[y][x] == '#';
    return mask;
}

// The pixels of a mark's square where the marked view differs from the plain one.
Mask ChangedPixels(const QImage& marked, const QImage& plain, int code, double minimumContrast)
{
    Mask mask(kMarkSize, std::vector<bool>(kMarkSize));
    const QPoint corner = MarkCorner(code);
    for (int y = 0; y < kMarkSize; ++y)
        for (int x = 0; x < kMarkSize; ++x) {
            const QPoint p = corner + QPoint(x, y);
            mask[y][x] = ContrastRatio(marked.pixel(p), plain.pixel(p)) >= minimumContrast;
        }
    return mask;
}

// How many pixels two masks differ in when the second lies shifted by (dx, dy).
int ShiftedDifference(const Mask& a, const Mask& b, int dx, int dy)
{
    const auto at = [](const Mask& m, int x, int y) {
        return x >= 0 && y >= 0 && x < kMarkSize && y < kMarkSize && m[y][x];
    };
    int difference = 0;
    for (int y = -kMarkSize; y < 2 * kMarkSize; ++y)
        for (int x = -kMarkSize; x < 2 * kMarkSize; ++x)
            difference += at(a, x, y) != at(b, x - dx, y - dy);
    return difference;
}

// The difference of two shapes wherever one is moved: a shape moved a little is the same shape.
int ShapeDifference(const Mask& a, const Mask& b)
{
    constexpr int kLargestShift = kMarkSize / 2;
    int least = kMarkSize * kMarkSize * 2;
    for (int dy = -kLargestShift; dy <= kLargestShift; ++dy)
        for (int dx = -kLargestShift; dx <= kLargestShift; ++dx)
            least = std::min(least, ShiftedDifference(a, b, dx, dy));
    return least;
}

TEST(ColourMarks, OffPaintsTheSpriteSheetUnchanged)
{
    const QImage sheet = LoadSpriteSheet();
    BoardPainter painter(sheet);
    const QImage byDefault = Painted(painter);
    for (int code = 0; code < kCodes; ++code) {
        const int tile = code == 0 ? 9 : code - 1;
        const QImage sprite = byDefault.copy(QRect(SpriteCorner(code), QSize(kSpriteSize, kSpriteSize)));
        EXPECT_EQ(sprite, sheet.copy(tile * kSpriteSize, 0, kSpriteSize, kSpriteSize)) << "code " << code;
    }

    painter.SetColourMarks(true);
    EXPECT_NE(Painted(painter), byDefault);
    painter.SetColourMarks(false);
    const QImage switchedBack = Painted(painter);
    ASSERT_EQ(switchedBack.sizeInBytes(), byDefault.sizeInBytes());
    EXPECT_TRUE(std::equal(switchedBack.constBits(), switchedBack.constBits() + switchedBack.sizeInBytes(),
                           byDefault.constBits()))
        << "switching the marks off again paints the same bytes";
}

TEST(ColourMarks, OnPaintsEachButtonsPatternAndNothingElse)
{
    const QImage plain = PaintedWithMarks(false);
    const QImage marked = PaintedWithMarks(true);
    QImage expected = plain;
    for (int code = kFirstMarkedCode; code <= kLastMarkedCode; ++code) {
        const Mask pattern = PatternMask(code);
        for (int y = 0; y < kMarkSize; ++y)
            for (int x = 0; x < kMarkSize; ++x) {
                const QPoint p = MarkCorner(code) + QPoint(x, y);
                if (pattern[y][x])
                    expected.setPixel(p, marked.pixel(p));
            }
        EXPECT_EQ(ChangedPixels(marked, plain, code, kAnyChange), pattern) << "code " << code;
    }
    EXPECT_EQ(marked, expected) << "the stone, the frames and the rest of each button stay as they are";
}

TEST(ColourMarks, EveryMarkStandsOutFromItsButtonForEveryVisionInEveryLook)
{
    for (Theme theme : kThemes) {
        const InTheme look(theme);
        const QImage plain = PaintedWithMarks(false);
        const QImage marked = PaintedWithMarks(true);
        for (int code = kFirstMarkedCode; code <= kLastMarkedCode; ++code)
            EXPECT_EQ(ChangedPixels(marked, plain, code, kTextContrast), PatternMask(code)) << "code " << code;
        for (Vision vision : colourcheck::kAllVisions) {
            const QImage seenPlain = colourcheck::Simulate(vision, plain);
            const QImage seenMarked = colourcheck::Simulate(vision, marked);
            for (int code = kFirstMarkedCode; code <= kLastMarkedCode; ++code)
                EXPECT_EQ(ChangedPixels(seenMarked, seenPlain, code, kGraphicsContrast), PatternMask(code))
                    << "code " << code << " with " << colourcheck::VisionName(vision) << " in look " << int(theme);
        }
    }
}

TEST(ColourMarks, NoTwoMarksShareAShapeInGreyInEveryLook)
{
    // A tenth of the mark's square: two shapes differ at least by a bar or a corner.
    constexpr int kLeastShapeDifference = kMarkSize * kMarkSize / 10;
    for (Theme theme : kThemes) {
        const InTheme look(theme);
        const QImage plain = colourcheck::Simulate(Vision::Grey, PaintedWithMarks(false));
        const QImage marked = colourcheck::Simulate(Vision::Grey, PaintedWithMarks(true));
        std::vector<Mask> shapes;
        for (int code = kFirstMarkedCode; code <= kLastMarkedCode; ++code)
            shapes.push_back(ChangedPixels(marked, plain, code, kGraphicsContrast));
        for (std::size_t a = 0; a < shapes.size(); ++a)
            for (std::size_t b = a + 1; b < shapes.size(); ++b)
                EXPECT_GE(ShapeDifference(shapes[a], shapes[b]), kLeastShapeDifference)
                    << "codes " << a + kFirstMarkedCode << " and " << b + kFirstMarkedCode << " in look " << int(theme);
    }
}

} // namespace
} // namespace obrotki
