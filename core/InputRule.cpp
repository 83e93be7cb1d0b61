// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/InputRule.h"

namespace obrotki {

// Narrows the phase table's answer by what the phase alone cannot tell: whether the board is a
// practice board or the daily one, and whether there is a code to give. The checks here can only
// turn an answer into Drop; a command that passes them gets the phase's own Take, Drop or Defer.
// The functions read the state and change nothing.
bool PracticeOnly(Command command)
{
    return command == Command::Help || command == Command::TakeBack || command == Command::Restart;
}

InputRule RuleOf(const GameState& state, Command command)
{
    if (PracticeOnly(command) && !state.round.PracticeMode)
        return InputRule::Drop;
    if (command == Command::Help && state.round.Daily)
        return InputRule::Drop;
    if (command == Command::ShareCode && !ShareableScramble(state))
        return InputRule::Drop;
    return RuleOf(state.phase, command);
}

std::optional<BoardScramble> PracticeScramble(const GameState& state)
{
    if (state.phase == Phase::Demonstration || !state.round.PracticeMode)
        return std::nullopt;
    return BoardScramble{state.round.BoardNo, state.round.Seed};
}

std::optional<BoardScramble> ShareableScramble(const GameState& state)
{
    if (state.phase == Phase::Demonstration)
        return std::nullopt;
    if (state.round.PracticeMode)
        return PracticeScramble(state);
    // Taken from the progress, not the round: the round already holds the seed of the board still
    // being played.
    return state.progress.LastSolved;
}

bool ScoredBoardUnsolved(const GameState& state)
{
    return !state.round.PracticeMode && BoardUnsolved(state.phase);
}

} // namespace obrotki
