// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A turn shown as its block travelling: the pieces (the cells' sprites) of a junction's 2 x 2
// block roll a quarter of a circle round the junction, each staying upright (their light keeps
// coming from the top left), in about 120 ms, over the cells' frames. The board itself is turned at once, and the
// view beneath already shows it; this overlay, a child of the board view, only hides the
// block's new pieces while it paints the old ones on their way, pixel for pixel of the screen.
// Its frames come from the event loop's clock; any key or mouse press finishes it at once and
// then goes on to do what it does.

#include "core/Board.h"
#include "core/GameState.h"

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <optional>

namespace obrotki {

// The turn that takes `before` to `after`: `reported`, the turn the round reported, where it
// does; otherwise the one quarter turn of a junction that does, clockwise tried first (an undo is
// reported as no turn). Nothing for boards that differ otherwise, or do not differ.
std::optional<Turn> TurnBetween(const TBoard& before, const TBoard& after, const std::optional<Turn>& reported);

class TurnAnimation : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLengthMs = 120;

    // Lies over the whole of `view`, lets every click through, and lasts `lengthMs`.
    TurnAnimation(QWidget& view, int lengthMs);
    ~TurnAnimation() override;

    // Takes the block of `turn` as the view shows it now, before the view is drawn with the turned
    // board, and starts moving it; `before` tells which of its cells look empty.
    void Begin(const Turn& turn, const TBoard& before);
    // Shows the turned board at once; nothing while no turn is shown.
    void Finish();
    bool Running() const { return turn_.has_value(); }

    // For tests: holds the running animation at `milliseconds` from its start, off the clock.
    void HoldAt(int milliseconds);

signals:
    void Began(const Turn& turn);
    // The animation ended: it ran its length (`whole`), or was finished early.
    void Ended(const Turn& turn, bool whole);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Piece {
        QImage picture; // the cell's sprite as the view showed it
        QPoint start;   // its top-left corner before the turn, in device pixels
        bool shown = false; // an empty cell has none
    };

    void End(bool whole);
    const QImage& ShownPixels(const QRect& part);
    // Where the pieces pass in the view's device pixels, and a rectangle of those in the control's own.
    QRect SweptRect() const;
    QRect InControl(const QRect& devicePixels) const;
    QPoint PieceAt(const Piece& piece, double progress) const;

    QWidget& view_;
    QImage shown_; // what the view showed where the last turn began, in the screen's pixels
    QVariantAnimation clock_;
    std::optional<Turn> turn_;
    std::array<Piece, 4> pieces_{}; // clockwise from the top left
    int spriteSize_ = 0;
    QPointF centre_;    // the junction, in device pixels
    QRgb background_{}; // what the view shows between cells, painted where the new cells lie
    double pixelRatio_ = 1;
};

} // namespace obrotki
