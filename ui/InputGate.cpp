// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/InputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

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
    if (rule != rule_)
        keysPressedWhileDeferring_.clear();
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

// Whether the event is a repeat of a key whose press came before input was deferred, such as the
// Return that confirmed a name and is still down; the first press of a key is remembered.
bool InputGate::RepeatsAKeyFromBefore(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool pressedWhileDeferring = std::ranges::find(keysPressedWhileDeferring_, key.key()) !=
                                       keysPressedWhileDeferring_.end();
    if (!key.isAutoRepeat()) {
        if (key.type() == QEvent::KeyPress && !pressedWhileDeferring)
            keysPressedWhileDeferring_.push_back(key.key());
        return false;
    }
    return !pressedWhileDeferring;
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
    if (RepeatsAKeyFromBefore(*event)) {
        event->accept();
        return true;
    }
    held_.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
    return true;
}

} // namespace obrotki
