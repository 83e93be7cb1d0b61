// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/OrnamentArt.h"

#include "draw/Scale.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace obrotki {

namespace {

constexpr QRgb kPaper = 0xFFFFFF;
constexpr QRgb kStemGreen = 0x80906F;
constexpr QRgb kLeafGreenUpper = 0x808F60;
constexpr QRgb kLeafGreenLower = 0x809060;
constexpr QRgb kTendrilGreen = 0x8F906F;
constexpr QRgb kEdge = 0x000000;

constexpr double kStemTop = 12.0;
constexpr double kStemBottom = 86.0;
constexpr double kStemAxis = 24.5;
constexpr double kStemSway = 5.5;
constexpr double kStemWave = 46.0; // pixels per full sway
constexpr double kStemWidth = 2.2;
constexpr double kTendrilWidth = 1.2;

// The stem's centre line at height y.
QPointF StemPoint(double y)
{
    const double phase = 2.0 * std::numbers::pi * (kStemBottom - y) / kStemWave;
    return {kStemAxis + kStemSway * std::sin(phase), y};
}

QPainterPath StemPath()
{
    QPainterPath path(StemPoint(kStemBottom));
    for (double y = kStemBottom - 0.5; y >= kStemTop; y -= 0.5)
        path.lineTo(StemPoint(y));
    return path;
}

// A tendril leaves the stem at `start` heading `heading` (radians, 0 to the right, y down) and
// bends ever tighter until it has curled into a small spiral; side +1 curls clockwise.
QPainterPath TendrilPath(QPointF start, double heading, int side, double length)
{
    constexpr double kStep = 0.25;
    constexpr double kStartBend = 0.04;   // 1/pixels: nearly straight where it leaves the stem
    constexpr double kEndBend = 0.62;     // the curl's innermost turn is under 2 pixels wide
    constexpr double kBendPower = 1.5;
    QPainterPath path(start);
    QPointF point = start;
    for (double s = 0.0; s < length; s += kStep) {
        const double bend = kStartBend + (kEndBend - kStartBend) * std::pow(s / length, kBendPower);
        heading += side * bend * kStep;
        point += QPointF(std::cos(heading), std::sin(heading)) * kStep;
        path.lineTo(point);
    }
    return path;
}

// One half of an almond leaf, between its midrib and one edge.
QPainterPath LeafHalf(QPointF base, double heading, double length, double halfWidth, int side)
{
    const QPointF along(std::cos(heading), std::sin(heading));
    const QPointF across(-along.y() * side, along.x() * side);
    const QPointF tip = base + along * length;
    QPainterPath path(base);
    path.cubicTo(base + along * (0.25 * length) + across * (1.3 * halfWidth),
                 base + along * (0.75 * length) + across * (1.1 * halfWidth), tip);
    path.closeSubpath();
    return path;
}

constexpr double kUp = -std::numbers::pi / 2;
constexpr double kRight = +1, kLeft = -1;

// Nodes up the stem alternate: a leaf to one side and a tendril to the other.
struct Node {
    double stemY;
    double tendrilSide;
    double tendrilLength;
    double leafLength;
};

const Node kNodes[] = {
    {80.0, kLeft, 25.0, 10.5}, {67.0, kRight, 26.0, 11.0}, {54.0, kLeft, 25.0, 11.0},
    {41.0, kRight, 24.0, 10.5}, {28.0, kLeft, 22.0, 10.0}, {16.0, kRight, 19.0, 9.0},
};

constexpr double kTendrilRise = 0.95; // radians off the vertical: outwards and a little upwards
constexpr double kLeafRise = 1.0;

void DrawLeaf(QPainter& painter, QPointF base, double heading, double length)
{
    constexpr double kHalfWidth = 3.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kLeafGreenUpper));
    painter.drawPath(LeafHalf(base, heading, length, kHalfWidth, -1));
    painter.setBrush(QColor::fromRgb(kLeafGreenLower));
    painter.drawPath(LeafHalf(base, heading, length, kHalfWidth, 1));
}

void DrawStroke(QPainter& painter, const QPainterPath& path, QRgb colour, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

bool IsPaper(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return true;
    return (image.pixel(x, y) & 0xFFFFFF) == kPaper;
}

// Pixels on the shaded lower-right rim of the stem and the leaves, with paper `edge` pixels to
// their right and below, turn black so that the vine stands out from the window. The
// hair-thin tendrils keep their green.
void MarkEdges(QImage& image, int edge)
{
    const QImage drawn = image.copy();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsPaper(drawn, x, y) && (drawn.pixel(x, y) & 0xFFFFFF) != kTendrilGreen &&
                IsPaper(drawn, x + edge, y) && IsPaper(drawn, x, y + edge))
                image.setPixel(x, y, kEdge);
}

} // namespace

QSize OrnamentSizeAt(double scale)
{
    return {ScaledLength(kOrnamentSize.width(), scale), ScaledLength(kOrnamentSize.height(), scale)};
}

QImage OrnamentArt(double scale)
{
    QImage image(OrnamentSizeAt(scale), QImage::Format_RGB32);
    image.fill(kPaper);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false); // six colours only, no blends
        painter.scale(scale, scale);
        for (const Node& node : kNodes) {
            const QPointF base = StemPoint(node.stemY);
            const int curl = node.tendrilSide > 0 ? 1 : -1; // the curl hangs outwards
            DrawStroke(painter, TendrilPath(base, kUp + node.tendrilSide * kTendrilRise, curl, node.tendrilLength),
                       kTendrilGreen, kTendrilWidth);
            DrawLeaf(painter, base, kUp - node.tendrilSide * kLeafRise, node.leafLength);
        }
        DrawStroke(painter, TendrilPath(StemPoint(kStemTop), kUp - 0.5, 1, 16.0), kTendrilGreen, kTendrilWidth);
        DrawStroke(painter, StemPath(), kStemGreen, kStemWidth);
    }
    MarkEdges(image, ScaledLine(scale));
    return image;
}

} // namespace obrotki
