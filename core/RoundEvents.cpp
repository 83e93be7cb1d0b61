// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/RoundEvents.h"

#include <algorithm>

namespace obrotki {

// Fans each round report out to the subscribed listeners. A Subscription puts its listener's
// address into the relay's list and takes it out again when destroyed, so both relay and listener
// must outlive it. Each report method wraps its arguments in a lambda and hands it to Tell, which
// calls the same method on the listeners one after another before returning.
RoundEventRelay::Subscription::Subscription(RoundEventRelay& relay, RoundEvents& listener)
    : relay_(relay), listener_(listener)
{
    // Appending makes subscription order the calling order. Tell loops over a copy of the list, so
    // a listener added during a report first hears the next one.
    relay_.listeners_.push_back(&listener_);
}

// Erases by address. A report already under way still holds the pointer in its copy, so the
// listener object must stay alive until that report returns.
RoundEventRelay::Subscription::~Subscription() { std::erase(relay_.listeners_, &listener_); }

void RoundEventRelay::BoardAreaCleared() { Tell([](RoundEvents& l) { l.BoardAreaCleared(); }); }
// Capturing by reference is enough here, as the lambda is finished before the caller's board can
// go away.
void RoundEventRelay::PlayBoardChanged(const TBoard& board) { Tell([&](RoundEvents& l) { l.PlayBoardChanged(board); }); }
// Reports nest: with listeners A then B, one that A raises through the relay while handling this
// turn reaches B before the turn does.
void RoundEventRelay::TurnMade(const Turn& turn) { Tell([&](RoundEvents& l) { l.TurnMade(turn); }); }
void RoundEventRelay::TargetChanged(const TBoard& target) { Tell([&](RoundEvents& l) { l.TargetChanged(target); }); }
void RoundEventRelay::ActiveJunctionsChanged(const TActiveJunctions& active)
{
    Tell([&](RoundEvents& l) { l.ActiveJunctionsChanged(active); });
}
void RoundEventRelay::CursorMoved(int junction) { Tell([&](RoundEvents& l) { l.CursorMoved(junction); }); }
void RoundEventRelay::BoardNumberChanged(int boardNo) { Tell([&](RoundEvents& l) { l.BoardNumberChanged(boardNo); }); }
void RoundEventRelay::RoundSecondsChanged(std::optional<int> seconds)
{
    // An empty optional is passed on as it is, not turned into 0.
    Tell([&](RoundEvents& l) { l.RoundSecondsChanged(seconds); });
}
void RoundEventRelay::TotalSecondsChanged(std::uint16_t totalSeconds)
{
    Tell([&](RoundEvents& l) { l.TotalSecondsChanged(totalSeconds); });
}
void RoundEventRelay::PracticeStarted(int boardNo) { Tell([&](RoundEvents& l) { l.PracticeStarted(boardNo); }); }
void RoundEventRelay::ScoredGameStarted(const std::string& windows1250Name, int boardNo, std::uint16_t totalSeconds)
{
    Tell([&](RoundEvents& l) { l.ScoredGameStarted(windows1250Name, boardNo, totalSeconds); });
}
void RoundEventRelay::GameEntered(GameStart start, const std::string& windows1250Name, int slot)
{
    Tell([&](RoundEvents& l) { l.GameEntered(start, windows1250Name, slot); });
}
void RoundEventRelay::BoardSolved(const SolvedBoard& board) { Tell([&](RoundEvents& l) { l.BoardSolved(board); }); }
void RoundEventRelay::HelpShown() { Tell([](RoundEvents& l) { l.HelpShown(); }); }
void RoundEventRelay::ParFound(int boardNo, const ScramblePar& par)
{
    Tell([&](RoundEvents& l) { l.ParFound(boardNo, par); });
}
void RoundEventRelay::RoundTimerSwitched(bool on) { Tell([&](RoundEvents& l) { l.RoundTimerSwitched(on); }); }
void RoundEventRelay::PhaseChanged(Phase phase) { Tell([&](RoundEvents& l) { l.PhaseChanged(phase); }); }
void RoundEventRelay::GameFinished() { Tell([](RoundEvents& l) { l.GameFinished(); }); }
void RoundEventRelay::FinishedGameResumed(const std::string& windows1250Name, std::uint16_t totalSeconds)
{
    Tell([&](RoundEvents& l) { l.FinishedGameResumed(windows1250Name, totalSeconds); });
}

void RoundEventRelay::RankingPlaceListed(int place, const std::string& utf8Name, std::uint16_t seconds)
{
    // The name is UTF-8 here but Windows-1250 in the game reports; the relay converts neither.
    Tell([&](RoundEvents& l) { l.RankingPlaceListed(place, utf8Name, seconds); });
}

void RoundEventRelay::RankingListed(const RankingOutcome& outcome)
{
    Tell([&](RoundEvents& l) { l.RankingListed(outcome); });
}

} // namespace obrotki
