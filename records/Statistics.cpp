// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Statistics.h"

namespace obrotki {

namespace {

using Kind = StatisticsOutcome::Kind;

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

StatisticsOutcome OfferToRanking(const PlayerProgress& player, Ranking& ranking, RankingGrid& grid)
{
    RankingChange change(ranking);
    const std::uint16_t seconds = player.TotalSeconds;
    if (player.PendingFromRoster && HoldsGame(ranking, player.PlayerName, seconds))
        return {Kind::AlreadyEntered, PlaceOf(ranking, player.PlayerName, seconds), seconds};
    if (seconds >= ranking.Seconds(kRankingPlaces))
        return {Kind::TooSlow, 0, seconds};
    EnterRanking(ranking, player.PlayerName, seconds, grid);
    change.Save();
    return {Kind::Entered, PlaceOf(ranking, player.PlayerName, seconds), seconds};
}

} // namespace

StatisticsOutcome FinishPendingGame(PlayerProgress& player, Roster& roster, Ranking& ranking, RankingGrid& grid)
{
    player.RecordPending = false;
    const StatisticsOutcome outcome = OfferToRanking(player, ranking, grid);
    roster.ResetPlayerEntry(player.PlayerSlot, player.PlayerName);
    return outcome;
}

StatisticsOutcome RunStatisticsShowing(PlayerProgress& player, Roster& roster, Ranking& ranking, RankingGrid& grid,
                                       Random& random)
{
    ShowRanking(ranking, grid, random);
    if (!player.RecordPending)
        return {};
    return FinishPendingGame(player, roster, ranking, grid);
}

} // namespace obrotki
