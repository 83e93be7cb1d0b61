// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Phase.h"

#include <array>

namespace obrotki {

namespace {

struct Transition {
    Phase from;
    PhaseEvent event;
    Phase to;
};

// Commands that start a board are taken in every phase whose input is taken (and during the
// pause after a new game, whose held commands arrive once it is over).
constexpr Phase kCommandPhases[] = {Phase::Demonstration, Phase::NewGamePause, Phase::Playing, Phase::Solved,
                                    Phase::Finished,      Phase::Paused};

constexpr auto MakeTable()
{
    std::array<Transition, 3 * std::size(kCommandPhases) + 13> table{};
    std::size_t row = 0;
    for (Phase from : kCommandPhases) {
        table[row++] = {from, PhaseEvent::PracticeDrawn, Phase::Playing};
        table[row++] = {from, PhaseEvent::GameStarted, Phase::NewGamePause};
        table[row++] = {from, PhaseEvent::FinishedGameResumed, Phase::Finished};
    }
    table[row++] = {Phase::NewGamePause, PhaseEvent::TimeUp, Phase::Playing};
    table[row++] = {Phase::Playing, PhaseEvent::BoardSolved, Phase::Solved};
    table[row++] = {Phase::Solved, PhaseEvent::InterludeStarted, Phase::Interlude};
    table[row++] = {Phase::Solved, PhaseEvent::PracticeFinalStarted, Phase::PracticeFinal};
    table[row++] = {Phase::Solved, PhaseEvent::FinaleStarted, Phase::Finale};
    // The interlude ends in Solved, which takes commands, until the next board is up: a board
    // that cannot be set up leaves the window taking commands instead of dropping all input.
    table[row++] = {Phase::Interlude, PhaseEvent::TimeUp, Phase::Solved};
    table[row++] = {Phase::Solved, PhaseEvent::NextBoardStarted, Phase::Playing};
    table[row++] = {Phase::PracticeFinal, PhaseEvent::TimeUp, Phase::Solved};
    table[row++] = {Phase::Finale, PhaseEvent::TimeUp, Phase::Finished};
    table[row++] = {Phase::Playing, PhaseEvent::PauseRequested, Phase::Paused};
    table[row++] = {Phase::Paused, PhaseEvent::ResumeRequested, Phase::Playing};
    table[row++] = {Phase::Playing, PhaseEvent::BoardRestarted, Phase::Playing};
    table[row++] = {Phase::Solved, PhaseEvent::BoardRestarted, Phase::Playing};
    return table;
}

constexpr auto kTransitions = MakeTable();

} // namespace

std::optional<Phase> NextPhase(Phase from, PhaseEvent event)
{
    for (const Transition& t : kTransitions)
        if (t.from == from && t.event == event)
            return t.to;
    return std::nullopt;
}

InputRule InputRuleOf(Phase phase)
{
    switch (phase) {
    case Phase::NewGamePause:
        return InputRule::Defer;
    case Phase::Interlude:
    case Phase::PracticeFinal:
    case Phase::Finale:
        return InputRule::Drop;
    case Phase::Demonstration:
    case Phase::Playing:
    case Phase::Solved:
    case Phase::Finished:
    case Phase::Paused:
        return InputRule::Take;
    }
    return InputRule::Take;
}

InputRule TurnRuleOf(Phase phase)
{
    if (phase == Phase::Playing)
        return InputRule::Take;
    return InputRuleOf(phase) == InputRule::Defer ? InputRule::Defer : InputRule::Drop;
}

bool IsTimed(Phase phase) { return NextPhase(phase, PhaseEvent::TimeUp).has_value(); }

std::string_view PhaseName(Phase phase)
{
    switch (phase) {
    case Phase::Demonstration: return "Demonstration";
    case Phase::NewGamePause: return "NewGamePause";
    case Phase::Playing: return "Playing";
    case Phase::Solved: return "Solved";
    case Phase::Interlude: return "Interlude";
    case Phase::PracticeFinal: return "PracticeFinal";
    case Phase::Finale: return "Finale";
    case Phase::Finished: return "Finished";
    case Phase::Paused: return "Paused";
    }
    return "?";
}

} // namespace obrotki
