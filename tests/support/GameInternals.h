// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What window tests set up or read behind the game's commands: a roster with players in it, a
// fixed random source, a board no turn can solve, the progress of a game about to be offered,
// the phase timer as it was started.

#include "ui/Game.h"

namespace obrotki {

struct GameInternals {
    static GameState& State(Game& game) { return game.state_; }
    static Roster& PlayerRoster(Game& game) { return game.roster_; }
    static Random& Generator(Game& game) { return game.random_; }
    static SettingsStore& RememberedSettings(Game& game) { return game.settingsStore_; }
    static const QTimer& PhaseTimer(Game& game) { return game.phaseTimer_; }
};

} // namespace obrotki
