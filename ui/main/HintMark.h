// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hint on the board: a ring around the junction to turn next, with an arrow the way to turn.

#include "core/GameState.h"
#include "ui/scale/LayoutScale.h"

#include <QPointer>
#include <QRgb>
#include <QWidget>

namespace obrotki {

class HintMark : public QWidget, public LayoutScaled {
    Q_OBJECT
public:
    // At 100 %: how far the ring reaches beyond the button on each side, and its pen's width.
    static constexpr int kMargin = 7;
    static constexpr int kPen = 3;

    explicit HintMark(QWidget* parent);
    // Places the mark around `button`, and again when the layout's scale changes.
    void Surround(const QWidget& button, Direction way);
    Direction Way() const { return way_; }
    void LayoutScaleChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction way_ = Direction::Clockwise;
    QPointer<const QWidget> button_;
};

} // namespace obrotki
