// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Hint.h"

namespace obrotki {

namespace {

bool PracticeOnly(Command command)
{
    return command == Command::Help || command == Command::TakeBack || command == Command::Restart;
}

} // namespace

// The tests here can only drop a command; one that passes them all may still be dropped or
// deferred by its phase.
InputRule RuleOf(const GameState& state, Command command)
{
    if (PracticeOnly(command) && !state.round.PracticeMode)
        return InputRule::Drop;
    // Only Help is lost on the board of the day: TakeBack and Restart still go on to the phase's
    // rule.
    if (command == Command::Help && state.round.Daily)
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
    // In a scored game this is never read from the round, so the code of an unsolved board in play
    // is not given.
    return state.progress.LastSolved;
}

SolverProblem ProblemOfScramble(const Round& round)
{
    // A copy is changed, so the round in play keeps its board and turns.
    Round scrambled = round;
    scrambled.PlayBoard = round.Scramble;
    scrambled.Turns.clear();
    return ProblemOfRound(scrambled);
}

} // namespace obrotki
