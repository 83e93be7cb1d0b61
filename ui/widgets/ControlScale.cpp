// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/ControlScale.h"

#include "draw/Scale.h"

#include <QVariant>
#include <QWidget>

namespace obrotki {

double ControlScale(const QWidget& control)
{
    for (const QWidget* w = &control; w; w = w->parentWidget()) {
        if (const QVariant scale = w->property(kControlScaleProperty); scale.isValid())
            return scale.toDouble();
        // A dialog's parent is its owner, whose scale is not taken: without a property of its own
        // it gets 1, even over a window at 1.5.
        if (w->isWindow())
            break;
    }
    return 1;
}

double ControlPixelScale(const QWidget& control) { return ControlScale(control) * control.devicePixelRatioF(); }

int ControlLength(const QWidget& control, int length) { return ScaledLength(length, ControlScale(control)); }

} // namespace obrotki
