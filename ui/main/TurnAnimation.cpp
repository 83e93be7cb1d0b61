// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/TurnAnimation.h"

#include "core/Junctions.h"
#include "core/TurnSequence.h"
#include "draw/ScaledBoardView.h"
#include "ui/widgets/ControlScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <numbers>

namespace obrotki {

namespace {

bool Turns(const TBoard& before, const TBoard& after, const Turn& turn)
{
    TBoard turned = before;
    ApplyTurns(turned, {turn});
    return SameCells(turned, after);
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<Turn> TurnBetween(const TBoard& before, const TBoard& after, const std::optional<Turn>& reported)
{
    if (reported && Turns(before, after, *reported))
        return reported;
    if (SameCells(before, after))
        return std::nullopt;
    for (int n = 1; n <= kJunctionCount; ++n)
        for (const Direction way : {Direction::Clockwise, Direction::CounterClockwise})
            if (Turns(before, after, {n, way}))
                return Turn{n, way};
    return std::nullopt;
}

TurnAnimation::TurnAnimation(QWidget& view, int lengthMs) : QWidget(&view), view_(view)
{
    setObjectName("TurnAnimation");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    clock_.setStartValue(0.0);
    clock_.setEndValue(1.0);
    clock_.setDuration(lengthMs);
    clock_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&clock_, &QVariantAnimation::valueChanged, this, [this] { update(InControl(SweptRect())); });
    connect(&clock_, &QVariantAnimation::finished, this, [this] { End(true); });
}

TurnAnimation::~TurnAnimation()
{
    if (Running())
        QCoreApplication::instance()->removeEventFilter(this);
}

void TurnAnimation::Begin(const Turn& turn, const TBoard& before)
{
    Finish();
    if (clock_.duration() <= 0)
        return;
    pixelRatio_ = view_.devicePixelRatioF();
    const BoardGeometry at = BoardGeometry::At(ControlPixelScale(view_));
    const std::array<CellPos, 4> block = JunctionBlock(turn.Junction);
    const QPoint corner(at.CellStart(block[0].Col) - 1, at.CellStart(block[0].Row) - 1);
    const int side = at.pitch + at.frameSize + 2;
    const QImage& shown = ShownPixels(InControl(QRect(corner, QSize(side, side))));
    // The corner where the gaps between the block's cells and their neighbours' meet: what the
    // board shows where no piece lies.
    background_ = shown.pixel(corner);
    spriteSize_ = at.spriteSize;
    QPointF centres;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const QPoint start(at.SpriteStart(block[i].Col), at.SpriteStart(block[i].Row));
        pieces_[i] = {shown.copy(QRect(start, QSize(spriteSize_, spriteSize_))), start,
                      !before.Cells[block[i].Row][block[i].Col].IsEmptyLooking()};
        centres += QPointF(start) + QPointF(spriteSize_, spriteSize_) / 2;
    }
    centre_ = centres / 4;

    turn_ = turn;
    // Once shown the overlay stays, painting nothing between turns: showing and hiding it would
    // each repaint the whole board.
    setGeometry(view_.rect());
    if (isHidden())
        show();
    raise();
    update(InControl(SweptRect()));
    view_.installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    clock_.start();
    emit Began(turn);
}

// The view's own painting of `part` (its coordinates), in the screen's pixels from its corner;
// elsewhere the picture holds what an earlier turn left there.
const QImage& TurnAnimation::ShownPixels(const QRect& part)
{
    const QSize size(int(std::ceil(view_.width() * pixelRatio_)), int(std::ceil(view_.height() * pixelRatio_)));
    if (shown_.size() != size)
        shown_ = QImage(size, QImage::Format_RGB32);
    shown_.setDevicePixelRatio(pixelRatio_);
    view_.render(&shown_, QPoint(), QRegion(part), QWidget::RenderFlags());
    shown_.setDevicePixelRatio(1);
    return shown_;
}

void TurnAnimation::Finish()
{
    if (Running())
        End(false);
}

void TurnAnimation::HoldAt(int milliseconds)
{
    if (!Running())
        return;
    clock_.pause();
    clock_.setCurrentTime(milliseconds);
}

void TurnAnimation::End(bool whole)
{
    if (!Running())
        return;
    const Turn turn = *turn_;
    turn_.reset();
    clock_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    view_.removeEventFilter(this);
    update(InControl(SweptRect()));
    pieces_ = {};
    emit Ended(turn, whole);
}

// The piece rolls round the junction, upright: a quarter circle clockwise or back, eased. At
// the end it lies exactly where the next piece of the block lay, as the turn has put it.
QPoint TurnAnimation::PieceAt(const Piece& piece, double progress) const
{
    const double sign = turn_ && turn_->Way == Direction::CounterClockwise ? -1 : 1;
    const double angle = sign * progress * std::numbers::pi / 2;
    const QPointF half(spriteSize_ / 2.0, spriteSize_ / 2.0);
    const QPointF from = QPointF(piece.start) + half - centre_;
    // The screen's y grows downwards: a positive angle turns clockwise.
    const QPointF to(from.x() * std::cos(angle) - from.y() * std::sin(angle),
                     from.x() * std::sin(angle) + from.y() * std::cos(angle));
    return (centre_ + to - half).toPoint();
}

// Every place a piece passes on its way: its centre keeps its distance to the junction.
QRect TurnAnimation::SweptRect() const
{
    const QPointF corner = QPointF(pieces_[0].start) + QPointF(spriteSize_, spriteSize_) / 2 - centre_;
    const double reach = std::hypot(corner.x(), corner.y()) + spriteSize_ / 2.0 + 1;
    return QRectF(centre_ - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect();
}

QRect TurnAnimation::InControl(const QRect& devicePixels) const
{
    const QRectF part(devicePixels.x() / pixelRatio_, devicePixels.y() / pixelRatio_,
                      devicePixels.width() / pixelRatio_, devicePixels.height() / pixelRatio_);
    return part.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

void TurnAnimation::paintEvent(QPaintEvent*)
{
    if (!Running())
        return;
    QPainter painter(this);
    // In the screen's pixels: the pieces' pictures are put down pixel for pixel.
    painter.scale(1 / pixelRatio_, 1 / pixelRatio_);
    // The turned board's pieces are hidden; its cells' frames stay, for the pieces to roll over.
    for (const Piece& piece : pieces_)
        painter.fillRect(QRect(piece.start, QSize(spriteSize_, spriteSize_)), QColor::fromRgb(background_));
    const double progress = clock_.currentValue().toDouble();
    for (const Piece& piece : pieces_)
        if (piece.shown)
            painter.drawImage(PieceAt(piece, progress), piece.picture);
}

// Any press finishes the animation first: the board it acts on is on screen as it is.
bool TurnAnimation::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == &view_ && event->type() == QEvent::Resize) || IsInput(event->type()))
        End(false);
    return false;
}

} // namespace obrotki
