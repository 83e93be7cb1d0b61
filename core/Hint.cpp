// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Hint.h"

namespace obrotki {

InputRule RuleOf(const GameState& state, Command command)
{
    if (command == Command::Help && (!state.round.PracticeMode || state.round.Daily))
        return InputRule::Drop;
    if (command == Command::ShareCode && !ShareableScramble(state))
        return InputRule::Drop;
    return RuleOf(state.phase, command);
}

std::optional<BoardScramble> ShareableScramble(const GameState& state)
{
    if (state.phase == Phase::Demonstration)
        return std::nullopt;
    if (state.round.PracticeMode)
        return BoardScramble{state.round.BoardNo, state.round.Seed};
    return state.progress.LastSolved;
}

SolverProblem ProblemOfScramble(const Round& round)
{
    Round scrambled = round;
    scrambled.PlayBoard = round.Scramble;
    scrambled.Turns.clear();
    return ProblemOfRound(scrambled);
}

} // namespace obrotki
