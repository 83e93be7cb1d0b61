// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Phase.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace obrotki {
namespace {

constexpr Phase kAllPhases[] = {Phase::Demonstration, Phase::NewGamePause, Phase::Playing, Phase::Solved,
                                Phase::Interlude,     Phase::PracticeFinal, Phase::Finale, Phase::Finished,
                                Phase::Paused};
constexpr PhaseEvent kAllEvents[] = {PhaseEvent::PracticeDrawn,        PhaseEvent::GameStarted,
                                     PhaseEvent::FinishedGameResumed,  PhaseEvent::BoardSolved,
                                     PhaseEvent::InterludeStarted,     PhaseEvent::PracticeFinalStarted,
                                     PhaseEvent::FinaleStarted,        PhaseEvent::NextBoardStarted,
                                     PhaseEvent::TimeUp,               PhaseEvent::PauseRequested,
                                     PhaseEvent::ResumeRequested,      PhaseEvent::BoardRestarted};

constexpr Command kAllCommands[] = {Command::Turn,  Command::MoveCursor, Command::TakeBack, Command::Restart,
                                    Command::Pause, Command::StartBoard, Command::Window,
                                    Command::Help, Command::ShareCode};

// The whole table, written out: every pair not listed has no transition.
std::map<std::pair<Phase, PhaseEvent>, Phase> ExpectedTable()
{
    std::map<std::pair<Phase, PhaseEvent>, Phase> table;
    for (Phase from : {Phase::Demonstration, Phase::Playing, Phase::Solved, Phase::Finished, Phase::Paused}) {
        table[{from, PhaseEvent::PracticeDrawn}] = Phase::Playing;
        table[{from, PhaseEvent::GameStarted}] = Phase::NewGamePause;
        table[{from, PhaseEvent::FinishedGameResumed}] = Phase::Finished;
    }
    table[{Phase::NewGamePause, PhaseEvent::TimeUp}] = Phase::Playing;
    table[{Phase::Playing, PhaseEvent::BoardSolved}] = Phase::Solved;
    table[{Phase::Solved, PhaseEvent::InterludeStarted}] = Phase::Interlude;
    table[{Phase::Solved, PhaseEvent::PracticeFinalStarted}] = Phase::PracticeFinal;
    table[{Phase::Solved, PhaseEvent::FinaleStarted}] = Phase::Finale;
    table[{Phase::Interlude, PhaseEvent::TimeUp}] = Phase::Solved;
    table[{Phase::Solved, PhaseEvent::NextBoardStarted}] = Phase::Playing;
    table[{Phase::PracticeFinal, PhaseEvent::TimeUp}] = Phase::Solved;
    table[{Phase::Finale, PhaseEvent::TimeUp}] = Phase::Finished;
    table[{Phase::Playing, PhaseEvent::PauseRequested}] = Phase::Paused;
    table[{Phase::Paused, PhaseEvent::ResumeRequested}] = Phase::Playing;
    table[{Phase::Playing, PhaseEvent::BoardRestarted}] = Phase::Playing;
    table[{Phase::Solved, PhaseEvent::BoardRestarted}] = Phase::Playing;
    return table;
}

TEST(PhaseTable, HasExactlyTheTransitionsOfTheRound)
{
    const auto expected = ExpectedTable();
    for (Phase from : kAllPhases) {
        for (PhaseEvent event : kAllEvents) {
            const auto it = expected.find({from, event});
            const std::optional<Phase> want = it == expected.end() ? std::nullopt : std::optional(it->second);
            EXPECT_EQ(NextPhase(from, event), want)
                << PhaseName(from) << " on event " << static_cast<int>(event);
        }
    }
}

// Each phase's rule for each command, written out: T takes, D drops, H holds. The columns are
// Turn, MoveCursor, TakeBack, Restart, Pause, StartBoard, Window, Help, ShareCode. Every timed
// phase holds the commands that start a board, open a window or give a code; only the pause
// before a board in play holds the commands on the board.
TEST(PhaseTable, TheRuleOfEachCommandInEachPhase)
{
    struct Case { Phase phase; const char* rules; bool timed; };
    const Case cases[] = {
        {Phase::Demonstration, "DDDDDTTDT", false}, {Phase::NewGamePause, "HHHHHHHHH", true},
        {Phase::Playing, "TTTTTTTTT", false},       {Phase::Solved, "DDDTDTTDT", false},
        {Phase::Interlude, "DDDDDHHDH", true},      {Phase::PracticeFinal, "DDDDDHHDH", true},
        {Phase::Finale, "DDDDDHHDH", true},         {Phase::Finished, "DDDDDTTDT", false},
        {Phase::Paused, "DDDDTTTDT", false},
    };
    const auto letter = [](InputRule rule) { return rule == InputRule::Take ? 'T' : rule == InputRule::Drop ? 'D' : 'H'; };
    for (const Case& c : cases) {
        std::string rules;
        for (Command command : kAllCommands)
            rules += letter(RuleOf(c.phase, command));
        EXPECT_EQ(rules, c.rules) << PhaseName(c.phase);
        EXPECT_EQ(IsTimed(c.phase), c.timed) << PhaseName(c.phase);
    }
}

// Every phase of the table can be reached from the start-up picture.
TEST(PhaseTable, EveryPhaseIsReachable)
{
    std::set<Phase> reached{Phase::Demonstration};
    std::vector<Phase> todo{Phase::Demonstration};
    while (!todo.empty()) {
        const Phase from = todo.back();
        todo.pop_back();
        for (PhaseEvent event : kAllEvents)
            if (const std::optional<Phase> to = NextPhase(from, event); to && reached.insert(*to).second)
                todo.push_back(*to);
    }
    for (Phase phase : kAllPhases)
        EXPECT_TRUE(reached.contains(phase)) << PhaseName(phase);
}

// A player is never stuck: a timed phase ends by its timer alone, in a phase that takes the
// commands that start a board; and only a timed phase drops or holds such commands.
TEST(PhaseTable, OnlyTimedPhasesRefuseCommandsAndEachEndsInOneThatTakesThem)
{
    for (Phase phase : kAllPhases) {
        const bool refuses = RuleOf(phase, Command::StartBoard) != InputRule::Take ||
                             RuleOf(phase, Command::Window) != InputRule::Take;
        EXPECT_EQ(refuses, IsTimed(phase)) << PhaseName(phase);
        if (!IsTimed(phase))
            continue;
        for (PhaseEvent event : kAllEvents)
            EXPECT_EQ(NextPhase(phase, event).has_value(), event == PhaseEvent::TimeUp) << PhaseName(phase);
        const Phase after = *NextPhase(phase, PhaseEvent::TimeUp);
        EXPECT_EQ(RuleOf(after, Command::StartBoard), InputRule::Take) << PhaseName(phase);
        EXPECT_EQ(RuleOf(after, Command::Window), InputRule::Take) << PhaseName(phase);
    }
}

} // namespace
} // namespace obrotki
