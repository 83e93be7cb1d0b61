// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player's commands do in the game's state: the phase's rule narrowed by the board in
// play, practice or scored, and which board's code may be given.

#include "core/InputRule.h"

#include <gtest/gtest.h>

#include <string>

namespace obrotki {
namespace {

constexpr Command kAllCommands[] = {Command::Turn,  Command::MoveCursor, Command::TakeBack, Command::Restart,
                                    Command::Pause, Command::StartBoard, Command::Window,
                                    Command::Help, Command::ShareCode};

// A scored board takes no help, no turn back and no start over, so that ranked times keep their
// meaning, and gives no code while it is played; a practice board takes whatever its phase takes.
// The columns are Turn, MoveCursor, TakeBack, Restart, Pause, StartBoard, Window, Help, ShareCode;
// T takes, D drops, H holds.
TEST(InputRule, AScoredBoardRefusesTheAidsThatAPracticeBoardTakes)
{
    struct Case { Phase phase; bool practice; const char* rules; };
    const Case cases[] = {
        {Phase::Playing, true, "TTTTTTTTT"},      {Phase::Playing, false, "TTDDTTTDD"},
        {Phase::NewGamePause, false, "HHDDHHHDD"}, {Phase::Solved, true, "DDDTDTTDT"},
        {Phase::Paused, false, "DDDDTTTDD"},     {Phase::Interlude, false, "DDDDDHHDH"},
        {Phase::PracticeFinal, true, "DDDDDHHDH"},
    };
    const auto letter = [](InputRule rule) { return rule == InputRule::Take ? 'T' : rule == InputRule::Drop ? 'D' : 'H'; };
    for (const Case& c : cases) {
        GameState state;
        state.phase = c.phase;
        state.round.PracticeMode = c.practice;
        if (c.phase == Phase::Interlude)
            state.progress.LastSolved = BoardScramble{1, 7}; // the code of the board just solved
        std::string rules;
        for (Command command : kAllCommands)
            rules += letter(RuleOf(state, command));
        EXPECT_EQ(rules, c.rules) << PhaseName(c.phase) << (c.practice ? " practice" : " scored");
    }
}

// The commands a scored board drops whatever its phase are exactly the practice-only ones (and
// the code, withheld until the board is solved).
TEST(InputRule, TheCommandsOnlyAPracticeBoardTakes)
{
    GameState practice;
    practice.phase = Phase::Playing;
    practice.round.PracticeMode = true;
    GameState scored = practice;
    scored.round.PracticeMode = false;
    for (Command command : kAllCommands) {
        const bool droppedWhenScored = RuleOf(scored, command) == InputRule::Drop && command != Command::ShareCode;
        EXPECT_EQ(PracticeOnly(command), droppedWhenScored) << static_cast<int>(command);
        EXPECT_EQ(RuleOf(practice, command), InputRule::Take) << static_cast<int>(command);
    }
}

// A scored board's code is withheld from the pause before it until it is solved; a practice
// board has its code at once, and the start-up picture none.
TEST(InputRule, WhichBoardsCodeIsWithheldAndWhichIsThePracticeBoards)
{
    struct Case { Phase phase; bool practice; bool withheld; bool practiceCode; };
    const Case cases[] = {
        {Phase::Demonstration, false, false, false}, {Phase::Demonstration, true, false, false},
        {Phase::NewGamePause, false, true, false},   {Phase::Playing, false, true, false},
        {Phase::Paused, false, true, false},          {Phase::Solved, false, false, false},
        {Phase::Interlude, false, false, false},      {Phase::Finale, false, false, false},
        {Phase::Finished, false, false, false},       {Phase::Playing, true, false, true},
        {Phase::Paused, true, false, true},           {Phase::Solved, true, false, true},
        {Phase::PracticeFinal, true, false, true},
    };
    for (const Case& c : cases) {
        GameState state;
        state.phase = c.phase;
        state.round.PracticeMode = c.practice;
        state.round.BoardNo = 12;
        state.round.Seed = 345;
        const std::string name = std::string(PhaseName(c.phase)) + (c.practice ? " practice" : " scored");
        EXPECT_EQ(ScoredBoardUnsolved(state), c.withheld) << name;
        EXPECT_EQ(PracticeScramble(state), c.practiceCode ? std::optional(BoardScramble{12, 345}) : std::nullopt)
            << name;
    }
}

} // namespace
} // namespace obrotki
