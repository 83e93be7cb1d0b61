// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the statistics window does each time the program shows it, apart from placing itself
// and wording the result: the ranking is listed, and a finished game waiting for it is offered.

#include "core/GameState.h"
#include "core/Random.h"
#include "records/Ranking.h"
#include "records/Roster.h"

#include <cstdint>

namespace obrotki {

struct StatisticsOutcome {
    enum class Kind {
        NoFinishedGame, // only the ranking was listed
        Entered,        // the finished game entered the ranking at `place`
        AlreadyEntered, // a game resumed from the roster the ranking already held: not entered again
        TooSlow,        // the finished game was not faster than the tenth place
    };
    Kind kind = Kind::NoFinishedGame;
    int place = 0;
    std::uint16_t seconds = 0; // the finished game's total
    friend bool operator==(const StatisticsOutcome&, const StatisticsOutcome&) = default;
};

// Offers the finished game to the ranking as loaded and sorted: it enters when strictly faster
// than the tenth place, and the ranking file is written. Either way the player's roster slot is
// reset. The game stops being pending before anything is saved, so a failed save never offers
// it twice.
StatisticsOutcome FinishPendingGame(PlayerProgress& player, Roster& roster, Ranking& ranking, RankingGrid& grid);

// Loads and lists the ranking, then finishes a pending game. File errors propagate; one raised
// while loading the ranking leaves the game pending.
StatisticsOutcome RunStatisticsShowing(PlayerProgress& player, Roster& roster, Ranking& ranking, RankingGrid& grid,
                                       Random& random);

} // namespace obrotki
