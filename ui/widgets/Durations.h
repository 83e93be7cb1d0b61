// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the game's own windows (the board of the day, the history) write a time: "45 s" under a
// minute, "1 min 12 s" from a minute on, also past an hour ("62 min 5 s"), so that times read
// alike wherever they stand. Inline, as the history window's module has it without the windows'
// library.

#include <QCoreApplication>
#include <QString>

namespace obrotki {

inline QString DurationText(int seconds)
{
    constexpr int kSecondsPerMinute = 60;
    if (seconds < kSecondsPerMinute)
        return QCoreApplication::translate("obrotki::Durations", "%1 s").arg(seconds);
    return QCoreApplication::translate("obrotki::Durations", "%1 min %2 s")
        .arg(seconds / kSecondsPerMinute)
        .arg(seconds % kSecondsPerMinute);
}

} // namespace obrotki
