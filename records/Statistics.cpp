// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Statistics.h"

namespace obrotki {

namespace {

using Kind = RankingOutcome::Kind;

// A game whose roster slot was not reset after it entered the ranking (a failed save, or the
// program ended in between) comes back from the roster with the same name and seconds. A game
// just finished is new even when it ties an earlier game of its player.
bool HoldsGame(const Ranking& ranking, const std::string& name, std::uint16_t seconds)
{
    for (int place = 1; place <= kRankingPlaces; ++place)
        if (!ranking.IsEmptyPlace(place) && ranking.Name(place) == name && ranking.Seconds(place) == seconds)
            return true;
    return false;
}

int PlaceOf(const Ranking& ranking, const std::string& name, std::uint16_t seconds)
{
    // Equal times keep their order, so the new game is the last of its name and seconds.
    int found = 0;
    for (int place = 1; place <= kRankingPlaces; ++place)
        if (ranking.Name(place) == name && ranking.Seconds(place) == seconds)
            found = place;
    return found;
}

} // namespace

void RankingListing::ListRanking() { ShowRanking(ranking_, grid_, random_); }

RankingOutcome RankingListing::OfferGame(const std::string& windows1250Name, std::uint16_t seconds, bool fromRoster)
{
    RankingChange change(ranking_);
    if (fromRoster && HoldsGame(ranking_, windows1250Name, seconds))
        return {Kind::AlreadyEntered, PlaceOf(ranking_, windows1250Name, seconds), seconds};
    if (seconds >= ranking_.Seconds(kRankingPlaces))
        return {Kind::TooSlow, 0, seconds};
    EnterRanking(ranking_, windows1250Name, seconds, grid_);
    change.Save();
    return {Kind::Entered, PlaceOf(ranking_, windows1250Name, seconds), seconds};
}

RankingOutcome RunStatisticsShowing(PlayerProgress& player, Roster& roster, Ranking& ranking, RankingGrid& grid,
                                       Random& random)
{
    RankingListing listing(ranking, grid, random);
    return ListRankingAndFinishGame(player, listing, roster);
}

} // namespace obrotki
