// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a history of many games for the history benchmark, through the recorder and the store
// as the game writes them: whole games of 100 boards, now and then a board solved again after a
// failed save, a few practice boards and a board of the day between the games, one game a day.

#include <QString>

namespace obrotki::bench {

inline constexpr char kGeneratedPlayer[] = "Ola";
// The game folder the rows are written under, wherever the benchmark runs.
inline constexpr char kGeneratedFolder[] = "/obrotki/history-bench";

// Writes `games` games of the player into the history file `path` (a new file). Every game but
// the last is finished; the last ends at board 60. Another player's game lies between them.
void GenerateHistory(const QString& path, int games);

} // namespace obrotki::bench
