// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputGate.h"

#include <QCoreApplication>
#include <QEvent>

namespace obrotki {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

InputGate::InputGate(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

InputGate::~InputGate()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void InputGate::SetRule(InputRule rule)
{
    rule_ = rule;
    if (rule_ != InputRule::Defer)
        DeliverHeld();
}

// Held events are posted, not sent: they reach their receivers after the handler that ended the
// phase has returned, as if they had just arrived.
void InputGate::DeliverHeld()
{
    std::vector<HeldEvent> held = std::exchange(held_, {});
    if (rule_ == InputRule::Drop)
        return;
    for (HeldEvent& entry : held)
        if (entry.receiver)
            QCoreApplication::postEvent(entry.receiver, entry.event.release());
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    if (rule_ == InputRule::Take || !IsUserInput(event->type()))
        return false;
    if (rule_ == InputRule::Drop) {
        // An accepted shortcut override keeps a menu shortcut from firing.
        event->accept();
        return true;
    }
    // Deferring: a shortcut override goes on, so that the shortcut itself arrives and is held.
    if (event->type() == QEvent::ShortcutOverride)
        return false;
    held_.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
    return true;
}

} // namespace obrotki
