#include "Statistics.h"

namespace obrotki {

namespace {

constexpr int kHeaderRow = 0;
constexpr int kNameColumn = 0;
constexpr int kTimeColumn = 1;
constexpr char kNameHeader[] = "Imie gracza";
constexpr char kTimeHeader[] = "  Czas";
constexpr char kInvitation[] = "Staraj się tutaj znaleźć";
constexpr char kTooSlowBefore[] = "Niestety, ";
constexpr char kTooSlowAfter[] = " s to zbyt długo";

std::string TooSlowText(std::uint16_t seconds)
{
    return kTooSlowBefore + std::to_string(seconds) + kTooSlowAfter;
}

// Merges the finished game when it beats the tenth place; otherwise says it was too slow.
std::optional<std::string> OfferFinishedGame(const GameState& state, Ranking& ranking, RankingGrid& grid)
{
    if (state.TotalSeconds < ranking.Seconds(kRankingPlaces)) {
        EnterRanking(ranking, state.PlayerName, state.TotalSeconds, grid);
        ranking.SaveRanking();
        return std::nullopt;
    }
    return TooSlowText(state.TotalSeconds);
}

} // namespace

std::optional<std::string> RunStatisticsShowing(GameState& state, Roster& roster, Ranking& ranking,
                                                RankingGrid& grid, Random& random)
{
    grid.SetCell(kNameColumn, kHeaderRow, kNameHeader);
    grid.SetCell(kTimeColumn, kHeaderRow, kTimeHeader);
    ShowRanking(ranking, grid, random);
    if (!state.RecordPending)
        return kInvitation;
    state.RecordPending = false;
    std::optional<std::string> status = OfferFinishedGame(state, ranking, grid);
    roster.ResetPlayerEntry(state.PlayerSlot);
    return status;
}

} // namespace obrotki
