// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ClrBevel.h"

#include <QPainter>

#include <algorithm>

namespace obrotki {

namespace {

// Each edge shade lies this far from the base colour in every channel: green (0, 128, 0) gives the
// light shade (48, 176, 48) and the dark shade (0, 80, 0).
constexpr int kShadeStep = 48;
constexpr int kChannelMax = 255;

int ShiftChannel(int channel, int step)
{
    // QColor takes channels from 0 to 255 only, so the sum is clamped: 0 - 48 stays 0 and 230 + 48
    // stops at 255.
    return std::clamp(channel + step, 0, kChannelMax);
}

QColor ShiftColor(QColor color, int step)
{
    // The three-channel constructor makes the result opaque, whatever the alpha of the colour
    // passed in.
    return QColor(ShiftChannel(color.red(), step), ShiftChannel(color.green(), step),
                  ShiftChannel(color.blue(), step));
}

// One-pixel lines between two points, both ends included.
void HorizontalLine(QPainter& painter, int x1, int x2, int y, QColor color)
{
    // A QRect made from two points includes both, so x from 0 to 9 fills ten pixels. The points
    // are sorted because a rectangle with swapped corners would be empty.
    painter.fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y)), color);
}

void VerticalLine(QPainter& painter, int x, int y1, int y2, QColor color)
{
    painter.fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2))), color);
}

void Outline(QPainter& painter, QPoint topLeft, QPoint bottomRight, QColor color)
{
    HorizontalLine(painter, topLeft.x(), bottomRight.x(), topLeft.y(), color);
    HorizontalLine(painter, topLeft.x(), bottomRight.x(), bottomRight.y(), color);
    VerticalLine(painter, topLeft.x(), topLeft.y(), bottomRight.y(), color);
    VerticalLine(painter, bottomRight.x(), topLeft.y(), bottomRight.y(), color);
}

// Top and left edges in the first colour, right and bottom edges in the second; the top-right
// corner belongs to the second colour and the bottom-left corner to the first.
void BoxOutline(QPainter& painter, int right, int bottom, QColor first, QColor second)
{
    // The spans are trimmed so that no pixel gets both colours. With right and bottom at 9, the
    // left edge takes y 0 to 9, the top x 0 to 8, the right y 0 to 8 and the bottom x 1 to 9.
    VerticalLine(painter, 0, 0, bottom, first);
    HorizontalLine(painter, 0, right - 1, 0, first);
    VerticalLine(painter, right, 0, bottom - 1, second);
    HorizontalLine(painter, 1, right, bottom, second);
}

} // namespace

TClrBevel::TClrBevel(QWidget* parent, Shape shape, Style style, QColor color)
    : QWidget(parent), shape_(shape), style_(style), color_(color)
{
    // The bevel is decoration only: it takes no focus, and clicks on it reach the widgets beneath.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TClrBevel::setShape(Shape shape)
{
    shape_ = shape;
    // A repaint is enough, since paintEvent works out the shape and both colours afresh from the
    // fields.
    update();
}

void TClrBevel::setStyle(Style style)
{
    style_ = style;
    update();
}

void TClrBevel::setColor(QColor color)
{
    color_ = color;
    update();
}

QColor TClrBevel::LightShade(QColor color)
{
    return ShiftColor(color, kShadeStep);
}

QColor TClrBevel::DarkShade(QColor color)
{
    return ShiftColor(color, -kShadeStep);
}

QColor TClrBevel::FirstColor() const
{
    // Raised puts the light shade on the first edges and Lowered the dark one. SecondColor is the
    // exact opposite, so the two must change together.
    return style_ == Style::Raised ? LightShade(color_) : DarkShade(color_);
}

QColor TClrBevel::SecondColor() const
{
    return style_ == Style::Raised ? DarkShade(color_) : LightShade(color_);
}

void TClrBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor first = FirstColor();
    const QColor second = SecondColor();
    switch (shape_) {
    case Shape::Box:
        BoxOutline(painter, right, bottom, first, second);
        break;
    case Shape::Frame:
        // The second outline lies one pixel right and down and is painted first, so the first
        // colour wins where they cross. In a 10 by 10 widget that is at (1, 8) and (8, 1).
        Outline(painter, QPoint(1, 1), QPoint(right, bottom), second);
        Outline(painter, QPoint(0, 0), QPoint(right - 1, bottom - 1), first);
        break;
    case Shape::TopLine:
        HorizontalLine(painter, 0, right, 0, first);
        HorizontalLine(painter, 0, right, 1, second);
        break;
    case Shape::BottomLine:
        HorizontalLine(painter, 0, right, bottom - 1, first);
        HorizontalLine(painter, 0, right, bottom, second);
        break;
    case Shape::LeftLine:
        VerticalLine(painter, 0, 0, bottom, first);
        VerticalLine(painter, 1, 0, bottom, second);
        break;
    case Shape::RightLine:
        VerticalLine(painter, right - 1, 0, bottom, first);
        VerticalLine(painter, right, 0, bottom, second);
        break;
    }
}

} // namespace obrotki
