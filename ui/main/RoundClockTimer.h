// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's round clock: a timer that ticks once a second while the round controller
// lets it run, and keeps the rest of the second begun over a pause.

#include "core/RoundServices.h"

#include <QTimer>

#include <optional>

namespace obrotki {

class RoundClockTimer final : public QTimer, public RoundClock {
public:
    RoundClockTimer(QObject* parent, const QString& name);

    void Start() override;
    void Stop() override;
    void Hold() override;
    void Resume() override;

private:
    std::optional<int> heldMs_; // the time to the next tick, while held
};

} // namespace obrotki
