// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game played and killed, and the roster's progress, for the kill tests.

#include "tests/faults/GameKillSupport.h"

#include "draw/Preview.h"

#include <QThread>

#include <filesystem>
#include <iostream>

namespace obrotki::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Comes to (172, 40) in client coordinates, which is what ClickClient takes.
constexpr QPoint kFirstListRow(144 + 8 + 20, 32 + 8);

} // namespace

void Pause(std::chrono::microseconds time) { QThread::usleep(static_cast<unsigned long>(time.count())); }

std::uint32_t Seed()
{
    const std::uint32_t seed = std::random_device{}();
    std::cout << "random seed " << seed << "\n";
    return seed;
}

Progress ProgressOf(const std::vector<unsigned char>& roster)
{
    // Both numbers are stored low byte first, so 4D 00 05 00 00 00 reads as 77 seconds and board
    // 5. Indexing is unchecked: the roster must have at least 20 bytes, which the tests ensure by
    // comparing its size first.
    return {roster[kLastBoardAt] | roster[kLastBoardAt + 1] << 8 | roster[kLastBoardAt + 2] << 16 |
                roster[kLastBoardAt + 3] << 24,
            roster[kSecondsAt] | roster[kSecondsAt + 1] << 8};
}

// Works on its own copy and clears bytes 14 to 19, the two of the seconds and the four of the
// board.
std::vector<unsigned char> WithoutProgress(std::vector<unsigned char> roster)
{
    std::fill_n(roster.begin() + kSecondsAt, kProgressSize, 0);
    return roster;
}

bool SameColours(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & RGB_MASK) != (b.pixel(x, y) & RGB_MASK))
                return false;
    return true;
}

// Replaces the base class's SetUp without calling it, so `before` stays empty in these tests.
void GameKillFixture::SetUp()
{
    boards = ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    fs::remove("Stat.dat");
    fs::remove("Statx.dat");
}

void GameKillFixture::Resume(e2e::Game& game, const Progress& saved, bool rosterEmpty)
{
    if (rosterEmpty) {
        game.Key("F2");
        // The name must not be typed until the program has handled F2, or the keys could arrive
        // too early.
        game.Probe();
        game.Type("Ola");
        game.Key("Return");
        EXPECT_TRUE(game.WaitForEvent("phase NewGamePause board=1 scored")) << "the game did not start";
        return;
    }
    // A roster that holds the player but no solved board also comes this way: lastBoard is 0 and
    // the wait is for board 1.
    game.Key("F3");
    game.Probe();
    game.ClickClient(kFirstListRow);
    EXPECT_TRUE(game.WaitForEvent(QStringLiteral("phase NewGamePause board=%1 scored").arg(saved.lastBoard + 1)))
        << "the game did not continue at board " << saved.lastBoard + 1;
}

void GameKillFixture::WaitForTheFirstMove(e2e::Game& game)
{
    // Matches by prefix because the board number differs from run to run.
    EXPECT_TRUE(game.WaitForEventStarting("phase Playing board=")) << "the pause before the first move did not end";
}

void GameKillFixture::Solve(e2e::Game& game)
{
    // One click is one turn and these boards need three, so a call solves at most one board. The
    // tests rely on this when they accept only the saved board or the one after it.
    for (int click = 0; click < 3; ++click)
        game.ClickClient(e2e::JunctionCentre(kSolvingJunction));
}

void GameKillFixture::PlayAndKill(const e2e::XServer& x, KillPlan plan, const Progress& saved, bool rosterEmpty,
                                  std::mt19937& random)
{
    e2e::Game game(x, dir.Path());
    if (plan == KillPlan::DuringStartUp) {
        // The window is not awaited, so the kill can come before the roster file exists; the
        // caller allows for that while rosterEmpty holds.
        Pause(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 800)(random)));
    } else {
        // A failed assertion leaves only this function, so callers must check for it, as with
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game.WaitForWindow()) << "the window did not appear";
        Resume(game, saved, rosterEmpty);
        if (plan == KillPlan::AnyMomentOfABoard) {
            Solve(game); // the clicks wait for the end of the pause before the first move
            Pause(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 3200)(random)));
        } else {
            // With the pause already over, the clicks take effect at once, and the delay of 0 to
            // 40 ms puts the kill close to the save of the solved board.
            WaitForTheFirstMove(game);
            Solve(game);
            Pause(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        }
    }
    game.Kill();
}

} // namespace obrotki::test
