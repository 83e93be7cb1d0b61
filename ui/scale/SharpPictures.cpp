// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scale/SharpPictures.h"

#include "core/Errors.h"
#include "draw/BoardView.h"
#include "draw/Preview.h"
#include "draw/Scale.h"
#include "draw/ScaledBoardView.h"
#include "ui/scale/LayoutScale.h"
#include "ui/scale/PixelPictures.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace obrotki {

SharpPictures::SharpPictures(QWidget& window, Control board, Control miniature, Control ornament)
    : QObject(&window), window_(window), board_(std::move(board)), miniature_(std::move(miniature)),
      ornament_(std::move(ornament))
{
    // The ornament depends on no board, so it is drawn at once; the board and the miniature wait
    // for their first Show call.
    DrawOrnament();
}

double SharpPictures::Scale() const { return PhysicalScale(window_); }

void SharpPictures::ShowBoard(const TBoard& board, bool colourMarks)
{
    shownBoard_ = board;
    colourMarks_ = colourMarks;
    boardShown_ = true;
    boardCleared_ = false;
    DrawBoard();
}

void SharpPictures::ClearBoardArea()
{
    // Kept as a flag beside the untouched shownBoard_, so that a redraw at another scale empties
    // the area again; the next ShowBoard ends it.
    boardCleared_ = true;
    DrawBoard();
}

void SharpPictures::ShowTarget(const TBoard& target)
{
    shownTarget_ = target;
    targetShown_ = true;
    DrawTarget();
}

void SharpPictures::WatchScreen()
{
    QWindow* window = window_.windowHandle();
    // Without a native window there is no screen to follow, and a second call for the same window
    // must not connect the signal twice.
    if (!window || window == watched_)
        return;
    watched_ = window;
    // Qt 6.4 reports no change of the ratio itself; a new screen is where it changes.
    connect(window, &QWindow::screenChanged, this, &SharpPictures::Redraw);
    Redraw();
}

void SharpPictures::Prepare(double scale)
{
    if (!OwnPixelScale(scale))
        return;
    const BoardGeometry at = BoardGeometry::At(scale);
    art_.PrepareBoardView(at.spriteSize, at.viewSize);
}

void SharpPictures::Redraw()
{
    DrawBoard();
    DrawTarget();
    DrawOrnament();
}

void SharpPictures::ShowLook()
{
    // The cached art and the rendering hold the old look. With drawn_ left set, DrawBoard would
    // take the fresh empty view for the board already drawn and paint only the changed cells.
    art_.Clear();
    drawn_.reset();
    board_.setRendering(QImage());
    Redraw();
}

// A board with a bad cell shows what the 100 % painter painted before it, enlarged.
void SharpPictures::DrawBoard()
{
    const std::optional<double> ownScale = OwnPixelScale(board_.widget);
    if (!boardShown_ || !ownScale) {
        DropBoardRendering();
        return;
    }
    const double scale = *ownScale;
    const BoardGeometry at = BoardGeometry::At(scale);
    const QImage& sheet = art_.SpriteSheet(at.spriteSize, colourMarks_);
    // A reference into the control: the board is painted in place, without setRendering, so the
    // control has to be told to repaint below.
    QImage& view = board_.rendering();
    if (view.isNull())
        view = art_.TakeEmptyBoardView(at.viewSize);
    const bool sameView = drawn_ && drawn_->scale == scale && drawn_->colourMarks == colourMarks_ && !view.isNull();
    QRect changed;
    try {
        if (sameView)
            changed = RepaintChangedCells(view, drawn_->board, shownBoard_, sheet, scale);
        else
            RenderBoardView(view, shownBoard_, sheet, scale);
        // Recorded only once the drawing went through; after a throw the view may be half painted,
        // so it is dropped along with the record.
        drawn_ = Drawn{shownBoard_, scale, colourMarks_};
    } catch (const ConvertError&) {
        DropBoardRendering();
        return;
    }
    if (boardCleared_) {
        drawn_.reset(); // the cells' frames are partly painted over
        // The start is rounded to device pixels, then divided back because the painter counts in
        // units of the view's ratio: 10 at 1.5 is 15, and 15 / 1.5 is 10. The painter clips what
        // reaches past the view.
        const int frameStart = ScaledLength(kBoardFrameStart, scale);
        QPainter(&view).fillRect(QRectF(frameStart / scale, frameStart / scale, view.width(), view.height()),
                                 QColor::fromRgb(BoardBackground()));
        board_.widget.update();
    } else if (sameView) {
        board_.updatePart(changed);
    } else {
        board_.widget.update();
    }
}

// The control shows the 100 % picture instead; a rendering already dropped asks no repaint.
void SharpPictures::DropBoardRendering()
{
    drawn_.reset();
    if (!board_.rendering().isNull())
        board_.setRendering(QImage());
}

void SharpPictures::DrawTarget()
{
    if (!targetShown_) {
        miniature_.setRendering(QImage());
        return;
    }
    // A null picture, at 100 % or after a ConvertError, is handed over too and so replaces an
    // outdated one.
    miniature_.setRendering(
        PictureForPixels(miniature_.widget, [this](double scale) { return RenderPreview(shownTarget_, scale); }));
}

void SharpPictures::DrawOrnament()
{
    ornament_.setRendering(PictureForPixels(ornament_.widget, [this](double scale) { return art_.Ornament(scale); }));
}

} // namespace obrotki
