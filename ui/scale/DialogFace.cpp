// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scale/DialogFace.h"

#include "draw/Typeface.h"
#include "ui/scale/LayoutScale.h"

#include <QDialog>
#include <QEvent>

namespace obrotki {

DialogFace::DialogFace(QObject* parent) : QObject(parent) {}

bool DialogFace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A window that chose its font itself keeps it.
        if (dialog && dialog->isWindow() && !dialog->testAttribute(Qt::WA_SetFont))
            SetLayoutFont(*dialog, ObrotkiFont());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace obrotki
