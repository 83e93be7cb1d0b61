// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Records.h"

namespace obrotki {

RankingOutcome ListRankingAndFinishGame(PlayerProgress& player, RankingStore& ranking, PlayerRoster& roster)
{
    ranking.ListRanking();
    if (!player.RecordPending)
        return {};
    player.RecordPending = false;
    const RankingOutcome outcome = ranking.OfferGame(player.PlayerName, player.TotalSeconds, player.PendingFromRoster);
    // Reached for Entered, AlreadyEntered and TooSlow alike. If OfferGame throws, the slot keeps
    // whatever progress it had saved, so ContinueGame can offer a finished game from it again.
    roster.ResetPlayerEntry(player.PlayerSlot, player.PlayerName);
    return outcome;
}

} // namespace obrotki
