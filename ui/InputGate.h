// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Applies the phase's rule to the player's input across the whole application: while a phase
// drops input, clicks, keys and menu shortcuts are thrown away; while it defers input, they are
// held and delivered in their order once the phase is over. Painting and timers go on. A key
// still held down from before the phase repeats by itself; its repeats are not the player's
// input during the phase and are dropped.

#include "core/Phase.h"

#include <QObject>
#include <QPointer>

#include <utility>

#include <memory>
#include <vector>

#include <QEvent>

namespace obrotki {

// A click, a key, a wheel turn or a shortcut: what the player does, as against what the program
// and the windowing system do.
bool IsUserInput(QEvent::Type type);

class InputGate : public QObject {
public:
    explicit InputGate(QObject* parent = nullptr);
    ~InputGate() override;

    void SetRule(InputRule rule);
    InputRule Rule() const { return rule_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    void DeliverHeld();
    bool RepeatsAKeyFromBefore(const QEvent& event);

    InputRule rule_ = InputRule::Take;
    std::vector<HeldEvent> held_;
    std::vector<int> keysPressedWhileDeferring_;
};

} // namespace obrotki
