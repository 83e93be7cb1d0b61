// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The phases of a round, the one table of their transitions and the one rule, drawn from it, of
// what the player's commands do in each phase; a timed phase ends when the phase timer runs out.

#include <optional>
#include <string_view>

namespace obrotki {

enum class Phase {
    Demonstration, // the start-up picture: board 37 unscrambled, no round yet
    NewGamePause,  // timed: two seconds after a game is started or continued
    Playing,       // a board is set up and takes the player's turns
    Solved,        // a board is solved and nothing follows until a command
    Interlude,     // timed: "Final" and the pause after a solved board of a game
    PracticeFinal, // timed: "Final" after a solved practice board
    Finale,        // timed: "Koniec" after the last board of a game
    Finished,      // the game is over and offered to the ranking
    Paused,        // the player paused a board in play: it is hidden and its clock stands still
};

// What the player asks for, by a click, a key or a menu command.
enum class Command {
    Turn,       // a junction turned
    MoveCursor, // the keyboard's cursor moved to another junction
    TakeBack,   // the last turn taken back, or the turn taken back last made again
    Restart,    // the board back to its scramble
    Pause,      // the board in play hidden and its clock held, or shown again
    StartBoard, // a practice board drawn, a game started or continued
    Window,     // a panel or window opened or closed, a setting switched, the program closed
    Help,       // a hint or the solution shown on the board in play
    ShareCode,  // the code of a board's scramble shown or copied
};

// What happens to a command in a phase.
enum class InputRule {
    Take,  // handled at once
    Drop,  // thrown away
    Defer, // held, and handled in order when the phase is over
};

enum class PhaseEvent {
    PracticeDrawn,       // a practice board was set up
    GameStarted,         // a new or continued game's board was set up
    FinishedGameResumed, // a continued game turned out to be finished already
    BoardSolved,
    InterludeStarted,     // a game board below the last was scored
    PracticeFinalStarted, // a practice board was solved
    FinaleStarted,        // the last board of a game was scored
    NextBoardStarted,     // the next board of a game was set up after the interlude
    TimeUp,               // the timed phase is over
    PauseRequested,
    ResumeRequested,
    BoardRestarted, // a practice board went back to its scramble
};

// The phase an event leads to, or nothing when the event cannot happen in `from`.
std::optional<Phase> NextPhase(Phase from, PhaseEvent event);

// What `command` does in `phase`. A phase that is not timed takes a command that its transitions
// allow: turns only on a board in play, boards started and windows opened in every one. A timed
// phase holds a command that the phase after it takes, as a window blocked by a sound keeps its
// input until the sound is over; a command on the board (a turn, the cursor, a turn taken back,
// "Od nowa", the pause, the help) is held only when that phase is a board in play, and dropped
// otherwise, since the board it was meant for is done with.
InputRule RuleOf(Phase phase, Command command);
// Whether the phase ends when the phase timer runs out; every timed phase holds some input.
bool IsTimed(Phase phase);
// Whether a board is set up and not solved yet: in play, paused, or in the pause before it.
bool BoardUnsolved(Phase phase);

std::string_view PhaseName(Phase phase);

} // namespace obrotki
