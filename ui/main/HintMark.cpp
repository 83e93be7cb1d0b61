// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/HintMark.h"

#include "draw/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace obrotki {

HintMark::HintMark(QWidget* parent) : QWidget(parent)
{
    setObjectName("HintMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HintMark::Surround(const QWidget& button, Direction way)
{
    way_ = way;
    button_ = &button;
    const int margin = LayoutLength(*this, kMargin);
    setGeometry(button.geometry().adjusted(-margin, -margin, margin, margin));
    update();
}

void HintMark::LayoutScaleChanged()
{
    if (button_)
        Surround(*button_, way_);
}

// A ring open at the top, with an arrowhead at the end the block turns towards.
void HintMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = LayoutScale(*this);
    const qreal pen = kPen * scale;
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(QColor::fromRgb(ActivePalette().hintMark), pen));
    painter.setBrush(Qt::NoBrush);
    constexpr int kGapDegrees = 60;
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
    painter.drawArc(ring, (90 + kGapDegrees / 2) * 16, (360 - kGapDegrees) * 16);
    const bool clockwise = way_ == Direction::Clockwise;
    // The ring's end where the turn goes: left of the gap for a clockwise turn, which the
    // arrow follows to the right.
    const qreal side = clockwise ? -1 : 1;
    const QPointF tip(ring.center().x() - side * ring.width() * 0.05, ring.top());
    const QPointF back(ring.center().x() + side * ring.width() * 0.3, ring.top());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + QPointF(0, -4 * scale));
    head.lineTo(back + QPointF(0, 4 * scale));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(ActivePalette().hintMark));
    painter.drawPath(head);
}

} // namespace obrotki
