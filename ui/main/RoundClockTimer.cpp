// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/RoundClockTimer.h"

#include <algorithm>

namespace obrotki {

namespace {

constexpr int kTickMs = 1000;

} // namespace

RoundClockTimer::RoundClockTimer(QObject* parent, const QString& name) : QTimer(parent)
{
    setObjectName(name);
    setInterval(kTickMs);
    // Connected before any listener: the first tick after a hold came after the rest of the
    // second that was left, and the ones after it come a second apart again.
    connect(this, &QTimer::timeout, this, [this] {
        if (interval() != kTickMs)
            setInterval(kTickMs);
    });
}

void RoundClockTimer::Start()
{
    heldMs_.reset();
    if (!isActive()) {
        setInterval(kTickMs);
        start();
    }
}

void RoundClockTimer::Stop()
{
    heldMs_.reset();
    stop();
}

void RoundClockTimer::Hold()
{
    if (!isActive())
        return;
    heldMs_ = remainingTime();
    stop();
}

void RoundClockTimer::Resume()
{
    if (!heldMs_)
        return;
    start(std::max(*heldMs_, 0));
    heldMs_.reset();
}

} // namespace obrotki
