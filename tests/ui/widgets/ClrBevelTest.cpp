// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The coloured bevel, read back pixel by pixel from a real widget.
#include "ui/widgets/ClrBevel.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace obrotki {
namespace {

using Shape = TClrBevel::Shape;
using Style = TClrBevel::Style;

// A colour no bevel of these cases paints, so untouched pixels stand out.
const QColor kUnderneath(0xFF, 0x00, 0xFF);

std::string Hex(QRgb pixel)
{
    return QColor(pixel).name().toStdString();
}

// The bevel alone on a plain parent of the same size; the parent is what gets grabbed, so the
// pixels the bevel leaves alone show the parent's colour.
QImage RenderBevel(Shape shape, Style style, QColor color, int width, int height)
{
    QWidget parent;
    parent.setFixedSize(width, height);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, kUnderneath);
    parent.setPalette(palette);
    TClrBevel bevel(&parent, shape, style, color);
    bevel.setGeometry(0, 0, width, height);
    return parent.grab().toImage();
}

bool OnOutline(int x, int y, int left, int top, int right, int bottom)
{
    const bool inside = x >= left && x <= right && y >= top && y <= bottom;
    return inside && (x == left || x == right || y == top || y == bottom);
}

struct FrameCase {
    const char* what;
    Style style;
    QColor color;
    int width;
    int height;
    const char* outer; // the rectangle (0, 0) - (w - 2, h - 2), drawn last
    const char* inner; // the rectangle (1, 1) - (w - 1, h - 1)
};

class FrameTest : public testing::TestWithParam<FrameCase> {};

// Every pixel of the widget: the outer etched line, the inner one where the outer does not
// cover it, and nothing anywhere else.
TEST_P(FrameTest, PaintsTheEtchedDoubleLineExactly)
{
    const FrameCase& c = GetParam();
    const QImage image = RenderBevel(Shape::Frame, c.style, c.color, c.width, c.height);
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    const int w = c.width;
    const int h = c.height;
    int mismatches = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::string expected = kUnderneath.name().toStdString();
            if (OnOutline(x, y, 0, 0, w - 2, h - 2))
                expected = c.outer;
            else if (OnOutline(x, y, 1, 1, w - 1, h - 1))
                expected = c.inner;
            const std::string actual = Hex(image.pixel(x, y));
            if (actual != expected && ++mismatches <= 5)
                ADD_FAILURE() << c.what << ": pixel (" << x << ", " << y << ") is " << actual
                              << ", expected " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0) << c.what;
    // The corners that tell the two lines apart.
    EXPECT_EQ(Hex(image.pixel(0, 0)), c.outer);
    EXPECT_EQ(Hex(image.pixel(w - 2, h - 2)), c.outer);
    EXPECT_EQ(Hex(image.pixel(1, 1)), c.inner);
    EXPECT_EQ(Hex(image.pixel(w - 1, h - 1)), c.inner);
    EXPECT_EQ(Hex(image.pixel(w - 1, 0)), kUnderneath.name().toStdString());
    EXPECT_EQ(Hex(image.pixel(0, h - 1)), kUnderneath.name().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Shades, FrameTest,
    testing::Values(
        FrameCase{"green raised", Style::Raised, QColor(0x00, 0x80, 0x00), 632, 463, "#30b030", "#005000"},
        FrameCase{"green lowered", Style::Lowered, QColor(0x00, 0x80, 0x00), 632, 463, "#005000", "#30b030"},
        FrameCase{"dark cyan raised", Style::Raised, QColor(0x00, 0x40, 0x40), 209, 260, "#307070", "#001010"},
        FrameCase{"near white clamps up", Style::Raised, QColor(0xF0, 0xE0, 0xFF), 7, 5, "#ffffff", "#c0b0cf"},
        FrameCase{"near black clamps down", Style::Lowered, QColor(0x10, 0x20, 0x00), 5, 7, "#000000", "#405030"}),
    [](const testing::TestParamInfo<FrameCase>& testCase) { return "Case" + std::to_string(testCase.index); });

struct ShapeCase {
    Shape shape;
    // One character per pixel of a 6 x 5 bevel in style raised: L light, D dark, . untouched.
    const char* rows[5];
};

TEST(ClrBevelShapes, BoxAndLinesPaintTheirEdgesInBothShades)
{
    const QColor color(0x60, 0x60, 0x60);
    const ShapeCase cases[] = {
        {Shape::Box, {"LLLLLD", "L....D", "L....D", "L....D", "LDDDDD"}},
        {Shape::TopLine, {"LLLLLL", "DDDDDD", "......", "......", "......"}},
        {Shape::BottomLine, {"......", "......", "......", "LLLLLL", "DDDDDD"}},
        {Shape::LeftLine, {"LD....", "LD....", "LD....", "LD....", "LD...."}},
        {Shape::RightLine, {"....LD", "....LD", "....LD", "....LD", "....LD"}},
    };
    for (const ShapeCase& c : cases) {
        const QImage image = RenderBevel(c.shape, Style::Raised, color, 6, 5);
        for (int y = 0; y < 5; ++y) {
            std::string actual;
            for (int x = 0; x < 6; ++x) {
                const std::string pixel = Hex(image.pixel(x, y));
                actual += pixel == "#909090" ? 'L' : pixel == "#303030" ? 'D'
                        : pixel == kUnderneath.name().toStdString() ? '.' : '?';
            }
            EXPECT_EQ(actual, c.rows[y]) << "shape " << static_cast<int>(c.shape) << ", row " << y;
        }
    }
}

TEST(ClrBevelShapes, LoweredStyleSwapsTheShadesOfALine)
{
    const QImage image = RenderBevel(Shape::TopLine, Style::Lowered, QColor(0x60, 0x60, 0x60), 6, 5);
    EXPECT_EQ(Hex(image.pixel(3, 0)), "#303030");
    EXPECT_EQ(Hex(image.pixel(3, 1)), "#909090");
}

TEST(ClrBevelShapes, ChangingTheColourRepaintsWithTheNewShades)
{
    QWidget parent;
    parent.setFixedSize(20, 20);
    TClrBevel bevel(&parent, Shape::Frame, Style::Raised, QColor(0x00, 0x80, 0x00));
    bevel.setGeometry(0, 0, 20, 20);
    bevel.setColor(QColor(0x80, 0x00, 0x00));
    bevel.setStyle(Style::Lowered);
    const QImage image = parent.grab().toImage();
    EXPECT_EQ(Hex(image.pixel(0, 0)), "#500000");
    EXPECT_EQ(Hex(image.pixel(19, 19)), "#b03030");
}

} // namespace
} // namespace obrotki
