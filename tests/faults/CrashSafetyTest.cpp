// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGKILL at random moments: the roster file always holds one valid state, the progress after
// some solved board, never a torn or zeroed record, and the next start continues from it.
// First a small saver that does nothing but save progress (so most kills land inside a save),
// then the real game on a virtual X server, played and killed again and again.

#include "BoardFiles.h"
#include "FakeRound.h"
#include "FaultFixture.h"
#include "Preview.h"
#include "Roster.h"
#include "RoundController.h"
#include "XSession.h"

#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kSaverKills = 150;
// The saver starts in about 35 ms and then saves every few milliseconds (each save is synced).
constexpr int kSaverMaxDelayUs = 150000;
constexpr int kGameKills = 54;
constexpr int kSolvingJunction = 28;
constexpr int kSecondsPerBoard = 3; // what the saver stores with each board
constexpr std::size_t kRosterSize = 484;
constexpr std::size_t kSlot1 = 4;
constexpr std::size_t kSecondsAt = kSlot1 + 10;
constexpr std::size_t kLastBoardAt = kSlot1 + 12;
constexpr std::size_t kProgressSize = 6;
constexpr int kPauseBeforeFirstMoveMs = 2000;
constexpr QPoint kFirstListRow(144 + 8 + 20, 32 + 8);

void Pause(std::chrono::microseconds time) { QThread::usleep(static_cast<unsigned long>(time.count())); }

std::uint32_t Seed()
{
    const std::uint32_t seed = std::random_device{}();
    std::cout << "random seed " << seed << "\n";
    return seed;
}

struct Progress {
    int lastBoard = 0;
    int seconds = 0;
    friend bool operator==(const Progress&, const Progress&) = default;
};

Progress ProgressOf(const std::vector<unsigned char>& roster)
{
    return {roster[kLastBoardAt] | roster[kLastBoardAt + 1] << 8 | roster[kLastBoardAt + 2] << 16 |
                roster[kLastBoardAt + 3] << 24,
            roster[kSecondsAt] | roster[kSecondsAt + 1] << 8};
}

// The roster without slot 1's progress, which is all a save may change.
std::vector<unsigned char> WithoutProgress(std::vector<unsigned char> roster)
{
    std::fill_n(roster.begin() + kSecondsAt, kProgressSize, 0);
    return roster;
}

// The next start loads the roster and continues slot 1 at the board after its last one.
void ExpectContinuesFrom(const Progress& progress)
{
    Roster roster;
    roster.LoadRoster();
    RoundRig rig(std::make_unique<BoardSet>());
    rig.controller.ContinueGame(roster.Name(1), 1, roster.LastBoard(1), roster.Seconds(1));
    EXPECT_EQ(rig.state.round.BoardNo, progress.lastBoard + 1);
    EXPECT_EQ(rig.state.progress.TotalSeconds, progress.seconds);
}

// Compares colours only: a screenshot carries a colour space and alpha that a painting does not.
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

pid_t StartSaver()
{
    const char* argv[] = {OBROTKI_FAULT_PROBE, "progress-loop", nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, OBROTKI_FAULT_PROBE, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    return pid;
}

class CrashSafety : public FaultFixture {};

TEST_F(CrashSafety, ASaverKilledAtRandomMomentsLeavesAWholeRecord)
{
    std::mt19937 random(Seed());
    std::uniform_int_distribution<int> delayUs(0, kSaverMaxDelayUs);
    const std::vector<unsigned char> original = ReadBytes("Stat.dat");
    std::set<int> boardsSeen;
    for (int kill = 0; kill < kSaverKills; ++kill) {
        const pid_t saver = StartSaver();
        ASSERT_GT(saver, 0);
        Pause(std::chrono::microseconds(delayUs(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        const std::vector<unsigned char> roster = ReadBytes("Stat.dat");
        ASSERT_EQ(roster.size(), original.size()) << "kill " << kill;
        ASSERT_EQ(WithoutProgress(roster), WithoutProgress(original)) << "kill " << kill << ": torn record";
        const Progress progress = ProgressOf(roster);
        const bool saved = progress.lastBoard >= 1 && progress.lastBoard < kBoardCount &&
                           progress.seconds == kSecondsPerBoard * progress.lastBoard;
        ASSERT_TRUE(saved || progress == ProgressOf(original))
            << "kill " << kill << ": board " << progress.lastBoard << " with " << progress.seconds << " s";
        ExpectContinuesFrom(progress);
        boardsSeen.insert(progress.lastBoard);
    }
    std::cout << kSaverKills << " kills left " << boardsSeen.size() << " different saved states\n";
    EXPECT_GT(boardsSeen.size(), 10u) << "the kills did not fall among the saves";
}

// The real game, started, continued, played and killed at a random moment, over and over.
class GameKills : public FaultFixture {
protected:
    void SetUp() override
    {
        boards = ColourfulBoards({kSolvingJunction});
        WriteBoardFile("Plansze.dat", *boards);
        fs::remove("Stat.dat");
        fs::remove("Statx.dat");
    }

    // Starts the player's game: a new one while the roster is empty, else the saved one, which
    // must come back at the board after the last one solved.
    void Resume(e2e::Game& game, const Progress& saved, bool rosterEmpty)
    {
        if (rosterEmpty) {
            game.Key("F2");
            Pause(250ms);
            game.Type("Ola");
            game.Key("Return");
            return;
        }
        game.Key("F3");
        Pause(250ms);
        game.ClickClient(kFirstListRow);
        const TBoard& next = boards->Board(saved.lastBoard + 1);
        QImage expected = MakePreviewPicture();
        DrawPreview(expected, next);
        bool shown = false;
        for (int attempt = 0; attempt < 50 && !shown; ++attempt) {
            const QImage miniature = game.Client().copy(QRect(QPoint(473, 9), expected.size()));
            shown = SameColours(miniature, expected);
            if (!shown)
                Pause(100ms);
        }
        EXPECT_TRUE(shown) << "the game did not continue at board " << saved.lastBoard + 1;
    }

    void Solve(e2e::Game& game)
    {
        for (int click = 0; click < 3; ++click)
            game.ClickClient(e2e::JunctionCentre(kSolvingJunction));
    }

    std::unique_ptr<BoardSet> boards;
};

enum class KillPlan { DuringStartUp, AnyMomentOfABoard, RightAfterTheSolvingClick };

TEST_F(GameKills, TheRosterAlwaysHoldsAValidStateAndTheGameContinuesFromIt)
{
    std::mt19937 random(Seed());
    e2e::XServer x;
    Progress saved;
    bool rosterEmpty = true;
    std::set<int> boardsSeen;
    for (int kill = 0; kill < kGameKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const auto plan = static_cast<KillPlan>(kill % 3);
        {
            e2e::Game game(x, dir.Path());
            if (plan == KillPlan::DuringStartUp) {
                Pause(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 800)(random)));
            } else {
                ASSERT_TRUE(game.WaitForWindow()) << "the window did not appear";
                Resume(game, saved, rosterEmpty);
                if (plan == KillPlan::AnyMomentOfABoard) {
                    Solve(game); // the clicks wait for the end of the pause before the first move
                    Pause(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 3200)(random)));
                } else {
                    Pause(std::chrono::milliseconds(kPauseBeforeFirstMoveMs + 150));
                    Solve(game);
                    Pause(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
                }
            }
            game.Kill();
        }
        if (!fs::exists("Stat.dat")) {
            ASSERT_TRUE(rosterEmpty) << "the roster vanished";
            continue;
        }
        const std::vector<unsigned char> roster = ReadBytes("Stat.dat");
        ASSERT_EQ(roster.size(), kRosterSize);
        std::vector<unsigned char> expected(kRosterSize, 0);
        const Progress progress = ProgressOf(roster);
        if (roster[0] != 0) {
            expected[0] = 1;
            expected[kSlot1] = 3, expected[kSlot1 + 1] = 'O', expected[kSlot1 + 2] = 'l', expected[kSlot1 + 3] = 'a';
            rosterEmpty = false;
        }
        ASSERT_EQ(WithoutProgress(roster), expected) << "torn or zeroed record";
        ASSERT_TRUE(progress == saved || progress.lastBoard == saved.lastBoard + 1)
            << "board " << progress.lastBoard << " after " << saved.lastBoard;
        ASSERT_GE(progress.seconds, saved.seconds);
        saved = progress;
        boardsSeen.insert(saved.lastBoard);
    }
    std::cout << kGameKills << " kills; the game reached board " << saved.lastBoard << "\n";
    EXPECT_GT(boardsSeen.size(), 5u) << "too few boards were solved between the kills";
}

} // namespace
} // namespace obrotki::test
