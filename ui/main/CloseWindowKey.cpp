// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/CloseWindowKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace obrotki {

namespace {

// Watches the whole application's key presses and shortcut overrides for this one chord. A match
// goes to SecondaryWindowOf, which tells whether the receiving widget's window is owned, directly
// or through other windows, by the main window. If so, the press closes that window; other keys
// pass on untouched.
const QKeySequence kCloseKey(Qt::CTRL | Qt::Key_W);

} // namespace

CloseWindowKey::CloseWindowKey(QWidget& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow)
{
    QApplication::instance()->installEventFilter(this);
}

CloseWindowKey::~CloseWindowKey() { QApplication::instance()->removeEventFilter(this); }

QWidget* CloseWindowKey::SecondaryWindowOf(QWidget& keyReceiver) const
{
    QWidget* front = keyReceiver.window();
    if (front == &mainWindow_)
        return nullptr;
    // The climb starts above the front window and goes through every owner, so a dialog owned by
    // another secondary window counts too. A window without a parent yields null.
    for (const QWidget* owner = front->parentWidget(); owner; owner = owner->parentWidget())
        if (owner == &mainWindow_)
            return front;
    return nullptr;
}

bool CloseWindowKey::eventFilter(QObject* watched, QEvent* event)
{
    const bool keyPress = event->type() == QEvent::KeyPress;
    if ((!keyPress && event->type() != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (QKeySequence(key.keyCombination()) != kCloseKey)
        return false;
    QWidget* front = SecondaryWindowOf(*static_cast<QWidget*>(watched));
    if (!front)
        return false;
    // The override only claims the key, so that no shortcut of the window takes it; the press closes.
    event->accept();
    if (keyPress)
        front->close();
    return true;
}

} // namespace obrotki
