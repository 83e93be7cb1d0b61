// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ranking file as the round controller enters finished games into it, its listing reported
// to the round's listeners; and a whole showing of the statistics over the files.

#include "core/GameState.h"
#include "core/Random.h"
#include "core/Records.h"
#include "core/RoundEvents.h"
#include "records/Ranking.h"
#include "records/Roster.h"

namespace obrotki {

// The listing as the round's reports (RoundEvents::RankingPlaceListed), which the statistics
// window shows.
class RankingReports final : public RankingGrid {
public:
    explicit RankingReports(RoundEvents& events) : events_(events) {}
    void ShowPlace(int place, const std::string& utf8Name, std::uint16_t seconds) override
    {
        events_.RankingPlaceListed(place, utf8Name, seconds);
    }

private:
    RoundEvents& events_;
};

// "Statx.dat" behind the ranking port: listed into `grid`, merged under the file's lock.
class RankingListing final : public RankingStore {
public:
    RankingListing(Ranking& ranking, RankingGrid& grid, Random& random)
        : ranking_(ranking), grid_(grid), random_(random)
    {
    }

    // Loads "Statx.dat", sorts the ten places in memory (the file is not rewritten) and lists them.
    void ListRanking() override;
    RankingOutcome OfferGame(const std::string& windows1250Name, std::uint16_t seconds, bool fromRoster) override;

private:
    Ranking& ranking_;
    RankingGrid& grid_;
    Random& random_;
};

// Loads and lists the ranking, then finishes a pending game (ListRankingAndFinishGame). File
// errors propagate; one raised while loading the ranking leaves the game pending.
RankingOutcome RunStatisticsShowing(PlayerProgress& player, Roster& roster, Ranking& ranking, RankingGrid& grid,
                                       Random& random);

} // namespace obrotki
