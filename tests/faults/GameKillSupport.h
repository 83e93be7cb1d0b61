// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the kill tests of the real game share: the roster's progress read from its bytes, and a
// fixture that starts the game on a virtual X server in a working directory of boards solved
// by one junction, enters or continues Ola's game, plays and kills it with SIGKILL.

#include "tests/e2e/XSession.h"
#include "tests/faults/FaultFixture.h"
#include "tests/support/BoardFiles.h"

#include <QImage>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace obrotki::test {

inline constexpr int kSolvingJunction = 28;
inline constexpr std::size_t kRosterSize = 484;
inline constexpr std::size_t kSlot1 = 4;
inline constexpr std::size_t kSecondsAt = kSlot1 + 10;
inline constexpr std::size_t kLastBoardAt = kSlot1 + 12;
inline constexpr std::size_t kProgressSize = 6;

void Pause(std::chrono::microseconds time);
// A random seed, printed so that a failing run can be told apart.
std::uint32_t Seed();

struct Progress {
    int lastBoard = 0;
    int seconds = 0;
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Slot 1's progress in the bytes of a roster.
Progress ProgressOf(const std::vector<unsigned char>& roster);
// The roster without slot 1's progress, which is all a save may change.
std::vector<unsigned char> WithoutProgress(std::vector<unsigned char> roster);
// Compares colours only: a screenshot carries a colour space and alpha that a painting does not.
bool SameColours(const QImage& a, const QImage& b);

enum class KillPlan { DuringStartUp, AnyMomentOfABoard, RightAfterTheSolvingClick };

// The real game, started, continued, played and killed at a random moment.
class GameKillFixture : public FaultFixture {
protected:
    // Boards that one junction solves in three turns; no roster, no ranking.
    void SetUp() override;

    // Starts the player's game: a new one while the roster is empty, else the saved one, which
    // must come back at the board after the last one solved.
    void Resume(e2e::Game& game, const Progress& saved, bool rosterEmpty);
    // Waits until the pause after the game's start is over and the board takes turns.
    void WaitForTheFirstMove(e2e::Game& game);
    void Solve(e2e::Game& game);
    // Starts the game, plays it as `plan` says and kills it with SIGKILL at a random moment.
    void PlayAndKill(const e2e::XServer& x, KillPlan plan, const Progress& saved, bool rosterEmpty,
                     std::mt19937& random);

    std::unique_ptr<BoardSet> boards;
};

} // namespace obrotki::test
