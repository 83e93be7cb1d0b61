// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What window tests set up or read behind the game's commands: a roster with players in it, a
// fixed random source and game seed, a board no turn can solve, the progress of a game about to be offered, the
// timer of the timed phases.

#include "session/Game.h"

namespace obrotki {

struct GameInternals {
    static GameState& State(Game& game) { return game.state_; }
    static Roster& PlayerRoster(Game& game) { return game.roster_; }
    static Random& Generator(Game& game) { return game.random_; }
    // Where a scored game's seed comes from when the game begins (the system's random source).
    static Game::SeedsInHistory::SeedSource& GameSeedSource(Game& game) { return game.seeds_.Source(); }
    static SettingsStore& RememberedSettings(Game& game) { return game.settingsStore_; }
    // The timer that ends a timed phase: a test stops it to act during the phase however slowly
    // it runs, and starts it at 0 to end the phase.
    static QTimer& PhaseTimer(Game& game) { return game.phaseTimer_; }
};

} // namespace obrotki
