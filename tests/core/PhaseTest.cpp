// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Phase.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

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

// The whole table, written out: every pair not listed has no transition.
std::map<std::pair<Phase, PhaseEvent>, Phase> ExpectedTable()
{
    std::map<std::pair<Phase, PhaseEvent>, Phase> table;
    for (Phase from : {Phase::Demonstration, Phase::NewGamePause, Phase::Playing, Phase::Solved, Phase::Finished,
                       Phase::Paused}) {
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

TEST(PhaseTable, InputRulesOfEachPhase)
{
    struct Case { Phase phase; InputRule input; InputRule turns; bool timed; };
    const Case cases[] = {
        {Phase::Demonstration, InputRule::Take, InputRule::Drop, false},
        {Phase::NewGamePause, InputRule::Defer, InputRule::Defer, true},
        {Phase::Playing, InputRule::Take, InputRule::Take, false},
        {Phase::Solved, InputRule::Take, InputRule::Drop, false},
        {Phase::Interlude, InputRule::Drop, InputRule::Drop, true},
        {Phase::PracticeFinal, InputRule::Drop, InputRule::Drop, true},
        {Phase::Finale, InputRule::Drop, InputRule::Drop, true},
        {Phase::Finished, InputRule::Take, InputRule::Drop, false},
        {Phase::Paused, InputRule::Take, InputRule::Drop, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InputRuleOf(c.phase), c.input) << PhaseName(c.phase);
        EXPECT_EQ(TurnRuleOf(c.phase), c.turns) << PhaseName(c.phase);
        EXPECT_EQ(IsTimed(c.phase), c.timed) << PhaseName(c.phase);
    }
}

// No phase that drops input can be left by anything but its timer: a player can never be stuck
// in a phase that ignores every command.
TEST(PhaseTable, EveryPhaseThatDropsInputEndsByItsTimer)
{
    for (Phase phase : kAllPhases) {
        if (InputRuleOf(phase) != InputRule::Drop)
            continue;
        EXPECT_TRUE(IsTimed(phase)) << PhaseName(phase);
        for (PhaseEvent event : kAllEvents) {
            if (event == PhaseEvent::TimeUp)
                continue;
            EXPECT_FALSE(NextPhase(phase, event).has_value()) << PhaseName(phase);
        }
    }
}

} // namespace
} // namespace obrotki
