// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A coloured bevel: a graphic control that paints a one-pixel etched outline or line in two
// shades of its own colour. It takes no focus and lets mouse events through to what lies
// beneath; its creator lowers it behind its siblings.

#include <QColor>
#include <QWidget>

namespace obrotki {

class TClrBevel : public QWidget {
    Q_OBJECT

public:
    enum class Shape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
    enum class Style { Lowered, Raised };

    TClrBevel(QWidget* parent, Shape shape, Style style, QColor color);

    Shape shape() const { return shape_; }
    Style style() const { return style_; }
    QColor color() const { return color_; }
    void setShape(Shape shape);
    void setStyle(Style style);
    void setColor(QColor color);

    // Each channel raised, or lowered, by 48 and clamped to 0 ... 255.
    static QColor LightShade(QColor color);
    static QColor DarkShade(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FirstColor() const;
    QColor SecondColor() const;

    Shape shape_;
    Style style_;
    QColor color_;
};

} // namespace obrotki
