// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/KeyboardFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace obrotki {

KeyboardFocus::KeyboardFocus(QWidget& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow)
{
    // Installed on the application, the filter sees the events of every widget, so windows made
    // later need no registration of their own.
    QApplication::instance()->installEventFilter(this);
}

KeyboardFocus::~KeyboardFocus() { QApplication::instance()->removeEventFilter(this); }

bool KeyboardFocus::IsOwnWindow(const QWidget& widget) const
{
    const Qt::WindowType type = widget.windowType();
    // The type is compared exactly, so hiding a popup menu or a tooltip doesn't count. A window
    // whose parent lies in another secondary window doesn't count either.
    return &widget != &mainWindow_ && widget.isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
           widget.parentWidget() && widget.parentWidget()->window() == &mainWindow_;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto& widget = *static_cast<QWidget*>(watched);
    // Only the first show asks for the keyboard; shown_ keeps a later hide and show of the main
    // window from asking again.
    if (&widget == &mainWindow_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        // Asked for before the window is mapped, the focus comes once it is.
        mainWindow_.activateWindow();
    } else if (event->type() == QEvent::Hide && IsOwnWindow(widget)) {
        TakeBackLater();
    }
    return false;
}

void KeyboardFocus::TakeBackLater()
{
    // Queued, because the closing window can still be the active one while its Hide event is
    // handled. With `this` as context, the call is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QWidget* active = QApplication::activeWindow();
            if (mainWindow_.isVisible() && (!active || !active->isVisible()))
                mainWindow_.activateWindow();
        },
        Qt::QueuedConnection);
}

} // namespace obrotki
