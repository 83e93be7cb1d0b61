// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The length of the timed phases for tests that only wait through them. OBROTKI_TIME_SCALE, a
// positive factor such as 0.05, shortens (or lengthens) every timed phase (the pause after a new
// game, the interlude, the practice "Final" and the finale), the pace of a solution being
// played and a turn travelling on the board. It is read once, when the game is made, is never
// set in normal use and is independent of OBROTKI_TEST_EVENTS: tests that measure the real
// pause leave it unset. A value that is not a positive number is ignored.

namespace obrotki {

// The factor OBROTKI_TIME_SCALE gives the timed phases' lengths; 1 when it is unset or not a
// positive number. Reads the environment each time it is called.
double PhaseTimeScale();
// `milliseconds` of a timed phase at `scale`, rounded, at least 0 and at most the longest timer.
int ScaledPhaseLength(int milliseconds, double scale);

} // namespace obrotki
