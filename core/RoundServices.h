// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The services the round controller works with: the sounds, the phase timer, the round clock,
// the store of a scored game's progress and (core/Records.h) the roster and the ranking, each an
// interface the program and the tests implement as they need.

#include <cstdint>
#include <string>

namespace obrotki {

struct BoardSet;
class PlayerRoster;
class Random;
class RankingStore;
class RoundEvents;

enum class Sound { Ruch, Final, Koniec };

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the sound and returns its length in milliseconds, whether or not it can be heard.
    virtual int Play(Sound sound) = 0;
};

// One timer for the timed phases; when it runs out, the owner calls RoundController::PhaseTimeUp.
class PhaseTimer {
public:
    virtual ~PhaseTimer() = default;
    // Starts the timer afresh, dropping any time that was left.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};

// The clock of the board in play: ticks once a second while it runs, and for each tick its owner
// calls RoundController::ClockTicked. The controller decides when it runs.
class RoundClock {
public:
    virtual ~RoundClock() = default;
    // Ticks every second from now on.
    virtual void Start() = 0;
    // No more ticks; the second begun is forgotten, a held one too.
    virtual void Stop() = 0;
    // No ticks for now, keeping the rest of the second begun.
    virtual void Hold() = 0;
    // Ticks again after a hold: the first tick after the rest of the second that was held.
    virtual void Resume() = 0;
};

// Where the progress of a scored game is kept: the roster slot and its file.
class ProgressStore {
public:
    virtual ~ProgressStore() = default;
    // Stores the player's progress and returns the slot that holds it now, which differs from
    // `slot` when the player had to be given another one.
    virtual int StoreProgress(int slot, const std::string& windows1250Name, int lastBoard, std::uint16_t seconds) = 0;
};

// Everything the controller works with; all outlive it.
struct RoundServices {
    BoardSet& boards; // filled by RoundController::Start
    RoundEvents& events;
    ProgressStore& progress;
    SoundOutput& sound;
    PhaseTimer& timer;
    RoundClock& clock;
    Random& random;
    PlayerRoster& roster;   // core/Records.h
    RankingStore& ranking;  // core/Records.h
};

} // namespace obrotki
