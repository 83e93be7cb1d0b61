#pragma once
// What the statistics window does each time it is shown, apart from placing itself: the
// header row, the ranking, and the entry of a finished game.

#include "GameState.h"
#include "Random.h"
#include "Ranking.h"
#include "Roster.h"

#include <optional>
#include <string>

namespace obrotki {

// Fills the grid and, when a finished game is pending, offers it to the ranking and resets the
// player's roster slot. Returns the new text of the status line (UTF-8), or nullopt when the
// game entered the ranking and the status line keeps the caller's text. File errors propagate;
// one raised while loading the ranking leaves the game pending.
std::optional<std::string> RunStatisticsShowing(GameState& state, Roster& roster, Ranking& ranking,
                                                RankingGrid& grid, Random& random);

} // namespace obrotki
