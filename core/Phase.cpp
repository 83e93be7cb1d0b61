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

// The phases that start a board on a command: every phase that is not timed. A timed phase
// ends only when its time is up.
constexpr Phase kCommandPhases[] = {Phase::Demonstration, Phase::Playing, Phase::Solved, Phase::Finished,
                                    Phase::Paused};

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

namespace {

bool Allows(Phase phase, PhaseEvent event) { return NextPhase(phase, event).has_value(); }

// A board is in play where a move can solve it.
bool BoardInPlay(Phase phase) { return Allows(phase, PhaseEvent::BoardSolved); }

InputRule TakeIf(bool allowed) { return allowed ? InputRule::Take : InputRule::Drop; }

// The commands on the board in play; the others start a board, open or close a window or give a
// code, whatever board there is.
bool ActsOnTheBoard(Command command)
{
    switch (command) {
    case Command::Turn:
    case Command::MoveCursor:
    case Command::TakeBack:
    case Command::Restart:
    case Command::Pause:
    case Command::Help:
        return true;
    case Command::StartBoard:
    case Command::Window:
    case Command::ShareCode:
        return false;
    }
    return true;
}

InputRule RuleOfUntimedPhase(Phase phase, Command command)
{
    switch (command) {
    case Command::Turn:
    case Command::MoveCursor:
    case Command::TakeBack:
    case Command::Help:
        return TakeIf(BoardInPlay(phase));
    case Command::Restart:
        return TakeIf(Allows(phase, PhaseEvent::BoardRestarted));
    case Command::Pause:
        return TakeIf(Allows(phase, PhaseEvent::PauseRequested) || Allows(phase, PhaseEvent::ResumeRequested));
    case Command::StartBoard:
    case Command::Window:
    case Command::ShareCode:
        return TakeIf(Allows(phase, PhaseEvent::PracticeDrawn));
    }
    return InputRule::Drop;
}

} // namespace

InputRule RuleOf(Phase phase, Command command)
{
    const std::optional<Phase> after = NextPhase(phase, PhaseEvent::TimeUp);
    if (!after)
        return RuleOfUntimedPhase(phase, command);
    const bool meantForWhatFollows = !ActsOnTheBoard(command) || BoardInPlay(*after);
    return meantForWhatFollows && RuleOfUntimedPhase(*after, command) == InputRule::Take ? InputRule::Defer
                                                                                         : InputRule::Drop;
}

bool IsTimed(Phase phase) { return Allows(phase, PhaseEvent::TimeUp); }

bool BoardUnsolved(Phase phase)
{
    const auto leadsToPlay = [phase](PhaseEvent event) {
        const std::optional<Phase> next = NextPhase(phase, event);
        return next && BoardInPlay(*next);
    };
    return BoardInPlay(phase) || leadsToPlay(PhaseEvent::ResumeRequested) || leadsToPlay(PhaseEvent::TimeUp);
}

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
