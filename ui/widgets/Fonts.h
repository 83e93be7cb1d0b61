// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's typeface as the controls show it (draw/Typeface.h): a label that shows the
// bitmap face's simulated bold as bold.

#include "draw/Typeface.h"

#include <QLabel>

namespace obrotki {

// A label that shows a simulated bold as bold; any other font it paints as a plain QLabel.
class FontLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace obrotki
