// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/PhaseTimeScale.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace obrotki {

// Reads a factor from the environment and applies it to the lengths of timed phases.
double PhaseTimeScale()
{
    bool isNumber = false;
    const double scale = qgetenv("OBROTKI_TIME_SCALE").toDouble(&isNumber);
    return isNumber && std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

int ScaledPhaseLength(int milliseconds, double scale)
{
    const double scaled = std::round(milliseconds * scale);
    // Clamped while still a double: casting one beyond int's range is undefined.
    return static_cast<int>(std::clamp(scaled, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace obrotki
