// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state of the game, in four parts: the round (the board in play), the player's progress in
// a scored game, the settings and the phase. All of it starts at zero, false or empty, except
// the sound switch, which starts on.

#include "core/Board.h"
#include "core/BoardOfTheDay.h"
#include "core/GameSeed.h"
#include "core/Junctions.h"
#include "core/Phase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace obrotki {

constexpr int kLastBoard = kBoardCount;

enum class Direction { Clockwise, CounterClockwise };

// One turn the player made: the junction and which way its block went.
struct Turn {
    int Junction = 0;
    Direction Way = Direction::Clockwise;
    friend bool operator==(const Turn&, const Turn&) = default;
};

// The number of a practice board that belongs to no set: one tried from the board editor. It
// has no scramble code and no place in the history.
constexpr int kBoardOfNoSet = 0;

struct Round {
    int BoardNo = 0;
    TBoard Target{};
    TBoard PlayBoard{};
    TActiveJunctions ActiveJunctions;
    bool PracticeMode = false;
    bool TimerArmed = false; // the next move starts the round clock
    bool ClockRunning = false; // the round clock counts this board's seconds (held while paused)
    int RoundSeconds = 0;
    std::vector<Turn> Turns; // the player's turns of this board, oldest first
    // The turns taken back since the last new turn, the one taken back last at the end: what
    // "Ponów" makes again.
    std::vector<Turn> UndoneTurns;
    TBoard Scramble{};       // the play board as the scramble left it
    std::vector<int> ScrambleTurns; // the junctions the scramble turned counter-clockwise, in order
    std::uint32_t Seed = 0;  // the seed of the scramble: with BoardNo, what the board's code names
    std::optional<DailyRound> Daily; // the board is the board of the day, played for a player
    // The fingerprint of a player's own set the practice board was drawn from; none for the
    // board file's set.
    std::optional<std::uint32_t> BoardSet;
    int Cursor = 0;          // the junction the keyboard turns; 0 when the board has none
    bool Helped = false;     // a hint or the solution was shown on this board
    // A practice board played without the clock ("Bez zegara"): its seconds are neither counted
    // nor shown, and its turns are.
    bool Untimed = false;
};

struct PlayerProgress {
    std::string PlayerName; // Windows-1250 bytes, at most 8, as stored in the files
    int PlayerSlot = 0;     // roster slot 1 ... 30 of the player of a scored game
    std::uint16_t TotalSeconds = 0;
    bool RecordPending = false; // a finished game waits to be offered to the ranking
    // The pending game came back from a roster slot at board 100: its entry may have reached the
    // ranking file before the slot's reset did, so a ranking entry of its name and seconds is it.
    bool PendingFromRoster = false;
    // The board of the game solved last in this run: its code may be given now that it is solved.
    std::optional<BoardScramble> LastSolved{};
    // The seed the game's boards are scrambled from, when it is kept; otherwise each board's
    // scramble is drawn from the clock.
    std::optional<GameSeed> Seed{};
};

struct Settings {
    bool SoundOn = true;        // the click of every move
    bool ColourMarks = false;   // a symbol on every coloured piece
    bool ShowPar = false;       // the player's turns beside the par of the scramble
    bool PauseWhenAway = false; // a timed board paused when the player turns to another window
    bool NoClock = false;       // practice boards other than the board of the day played untimed
    bool AnimateTurns = false;  // a turn's block drawn travelling a quarter turn
};

struct GameState {
    Round round;
    PlayerProgress progress;
    Settings settings;
    Phase phase = Phase::Demonstration;
};

// Adds a round's seconds to a game's total. The total is stored in 16 bits, so it stops at
// 65535 instead of starting again from a small number.
std::uint16_t AddSeconds(std::uint16_t total, int roundSeconds);

} // namespace obrotki
