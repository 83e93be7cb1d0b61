// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/Fonts.h"

#include <QPainter>

namespace obrotki {

// Sizes and paints the label by its own text functions when its font is a simulated bold, and
// leaves other fonts to QLabel. The width comes from FontTextWidth, the height from QLabel.
QSize FontLabel::sizeHint() const
{
    if (!IsSimulatedBold(font()))
        return QLabel::sizeHint();
    return QSize(FontTextWidth(font(), text()), QLabel::sizeHint().height());
}

QSize FontLabel::minimumSizeHint() const
{
    // Equal to sizeHint() for a simulated bold, so that a layout keeps the bold text's full width.
    return IsSimulatedBold(font()) ? sizeHint() : QLabel::minimumSizeHint();
}

void FontLabel::paintEvent(QPaintEvent* event)
{
    if (!IsSimulatedBold(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    DrawFontText(painter, contentsRect(), static_cast<int>(alignment()), text());
}

} // namespace obrotki
