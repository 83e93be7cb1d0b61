// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/Preview.h"

#include "draw/BoardView.h"

#include <QPainter>

#include <array>

namespace obrotki {

namespace {

constexpr std::array<QRgb, 10> kCodeColours = {
    0,          // code 0 changes nothing
    0xFF008000, // green
    0xFFFF0000, // red
    0xFF0000FF, // blue
    0xFFFFAAAA, // pink
    0xFFFFFF00, // yellow
    0xFF000062, // dark navy
    0xFF00FF40, // bright green
    0xFF74514B, // brown
    0xFF330000, // very dark red
};

} // namespace

QRgb PreviewColour(int code, QRgb current) { return code == 0 ? current : kCodeColours.at(code); }

QImage MakePreviewPicture()
{
    QImage miniature(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
    miniature.fill(PreviewBackground());
    return miniature;
}

namespace {

void PaintCircles(QPainter& painter, const TBoard& board)
{
    painter.setPen(QPen(Qt::black, 1));
    QRgb fill = PreviewBackground();
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            const TCell& cell = board.Cells[r][c];
            if (cell.IsEmptyLooking())
                continue;
            fill = PreviewColour(CellCode(cell.Text()), fill);
            painter.setBrush(QColor::fromRgb(fill));
            // An 11-pixel rectangle with a 1-pixel pen covers the 12 x 12 square exactly.
            painter.drawEllipse(QRect(kPreviewPitch * c + kPreviewMargin, kPreviewPitch * r + kPreviewMargin,
                                      kPreviewPitch - 1, kPreviewPitch - 1));
        }
    }
}

} // namespace

void DrawPreview(QImage& miniature, const TBoard& board)
{
    miniature.fill(PreviewBackground());
    QPainter painter(&miniature);
    PaintCircles(painter, board);
}

QImage RenderPreview(const TBoard& board, qreal scale)
{
    const int size = qRound(kPreviewSize * scale);
    QImage miniature(size, size, QImage::Format_RGB32);
    miniature.fill(PreviewBackground());
    QPainter painter(&miniature);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // Half a pixel in keeps the outline on the same window pixels as at scale 1.
    painter.translate(0.5, 0.5);
    PaintCircles(painter, board);
    painter.end();
    miniature.setDevicePixelRatio(scale);
    return miniature;
}

} // namespace obrotki
