// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ClrBevel.h"

#include "draw/Scale.h"
#include "ui/widgets/ControlScale.h"

#include <QPainter>

#include <algorithm>

namespace obrotki {

namespace {

constexpr int kShadeStep = 48;
constexpr int kChannelMax = 255;

int ShiftChannel(int channel, int step)
{
    return std::clamp(channel + step, 0, kChannelMax);
}

QColor ShiftColor(QColor color, int step)
{
    return QColor(ShiftChannel(color.red(), step), ShiftChannel(color.green(), step),
                  ShiftChannel(color.blue(), step));
}

// Lines `width` pixels wide between two points, both ends included: a horizontal line grows
// down from `y`, a vertical one right from `x`. The bevel's lines are one pixel wide at 100 %.
void HorizontalLine(QPainter& painter, int x1, int x2, int y, QColor color, int width)
{
    painter.fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y + width - 1)), color);
}

void VerticalLine(QPainter& painter, int x, int y1, int y2, QColor color, int width)
{
    painter.fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x + width - 1, std::max(y1, y2))), color);
}

// An outline whose lines lie inside the corners given, `width` pixels wide.
void Outline(QPainter& painter, QPoint topLeft, QPoint bottomRight, QColor color, int width)
{
    HorizontalLine(painter, topLeft.x(), bottomRight.x(), topLeft.y(), color, width);
    HorizontalLine(painter, topLeft.x(), bottomRight.x(), bottomRight.y() - width + 1, color, width);
    VerticalLine(painter, topLeft.x(), topLeft.y(), bottomRight.y(), color, width);
    VerticalLine(painter, bottomRight.x() - width + 1, topLeft.y(), bottomRight.y(), color, width);
}

// Top and left edges in the first colour, right and bottom edges in the second; the top-right
// corner belongs to the second colour and the bottom-left corner to the first.
void BoxOutline(QPainter& painter, int right, int bottom, QColor first, QColor second, int width)
{
    VerticalLine(painter, 0, 0, bottom, first, width);
    HorizontalLine(painter, 0, right - width, 0, first, width);
    VerticalLine(painter, right - width + 1, 0, bottom - width, second, width);
    HorizontalLine(painter, width, right, bottom - width + 1, second, width);
}

} // namespace

TClrBevel::TClrBevel(QWidget* parent, Shape shape, Style style, QColor color)
    : QWidget(parent), shape_(shape), style_(style), color_(color)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TClrBevel::setShape(Shape shape)
{
    shape_ = shape;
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
    return style_ == Style::Raised ? LightShade(color_) : DarkShade(color_);
}

QColor TClrBevel::SecondColor() const
{
    return style_ == Style::Raised ? DarkShade(color_) : LightShade(color_);
}

void TClrBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int line = ScaledLine(ControlScale(*this));
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor first = FirstColor();
    const QColor second = SecondColor();
    switch (shape_) {
    case Shape::Box:
        BoxOutline(painter, right, bottom, first, second, line);
        break;
    case Shape::Frame:
        Outline(painter, QPoint(line, line), QPoint(right, bottom), second, line);
        Outline(painter, QPoint(0, 0), QPoint(right - line, bottom - line), first, line);
        break;
    case Shape::TopLine:
        HorizontalLine(painter, 0, right, 0, first, line);
        HorizontalLine(painter, 0, right, line, second, line);
        break;
    case Shape::BottomLine:
        HorizontalLine(painter, 0, right, bottom - 2 * line + 1, first, line);
        HorizontalLine(painter, 0, right, bottom - line + 1, second, line);
        break;
    case Shape::LeftLine:
        VerticalLine(painter, 0, 0, bottom, first, line);
        VerticalLine(painter, line, 0, bottom, second, line);
        break;
    case Shape::RightLine:
        VerticalLine(painter, right - 2 * line + 1, 0, bottom, first, line);
        VerticalLine(painter, right - line + 1, 0, bottom, second, line);
        break;
    }
}

} // namespace obrotki
