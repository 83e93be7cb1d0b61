// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGKILL at random moments: the roster file always holds one valid state, the progress after
// some solved board, never a torn or zeroed record, and the next start continues from it.
// First a small saver that does nothing but save progress (so most kills land inside a save),
// then the exports and the set save killed in the middle of writing (the file is always one
// whole version, and the next write takes away the copies the kills left), then the real game
// on a virtual X server, played and killed again and again.

#include "core/RoundController.h"
#include "records/Roster.h"
#include "tests/faults/GameKillSupport.h"
#include "tests/faults/ProbeWrites.h"
#include "tests/support/FakeRound.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <map>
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
constexpr int kWriterKills = 100;
// A whole-file write takes a few milliseconds (each is synced).
constexpr int kWriterMaxDelayUs = 30000;
constexpr int kSecondsPerBoard = 3; // what the saver stores with each board

// The next start loads the roster and continues slot 1 at the board after its last one.
void ExpectContinuesFrom(const Progress& progress)
{
    Roster roster;
    roster.LoadRoster();
    RoundRig rig(std::make_unique<BoardSet>(), 1, RigRecords{&roster, &roster, nullptr});
    rig.controller.ContinueGame(1);
    EXPECT_EQ(rig.state.round.BoardNo, progress.lastBoard + 1);
    EXPECT_EQ(rig.state.progress.TotalSeconds, progress.seconds);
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
        const bool saved = progress.lastBoard >= 0 && progress.lastBoard < kBoardCount &&
                           progress.seconds == kSecondsPerBoard * progress.lastBoard; // 0: reset
        ASSERT_TRUE(saved || progress == ProgressOf(original))
            << "kill " << kill << ": board " << progress.lastBoard << " with " << progress.seconds << " s";
        ExpectContinuesFrom(progress);
        boardsSeen.insert(progress.lastBoard);
    }
    std::cout << kSaverKills << " kills left " << boardsSeen.size() << " different saved states\n";
    EXPECT_GT(boardsSeen.size(), 10u) << "the kills did not fall among the saves";
}

// The probe writing one file over and over, version a, b, a, ..., killed at a random moment
// once it has said that it writes.
void KillWriterAtRandom(const ProbeWrite& write, std::mt19937& random)
{
    QProcess writer;
    writer.start(OBROTKI_FAULT_PROBE, {QString(write.command) + "-loop"});
    ASSERT_TRUE(writer.waitForStarted());
    while (!writer.canReadLine())
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << "the writer never started writing";
    ASSERT_EQ(writer.readLine().trimmed().toStdString(), "writing");
    Pause(std::chrono::microseconds(std::uniform_int_distribution<int>(0, kWriterMaxDelayUs)(random)));
    writer.kill(); // SIGKILL
    ASSERT_TRUE(writer.waitForFinished());
}

class WriterKills : public FaultFixture, public ::testing::WithParamInterface<ProbeWrite> {};

TEST_P(WriterKills, LeaveOneWholeVersionAndTheNextWriteTidiesUp)
{
    const ProbeWrite& write = GetParam();
    std::mt19937 random(Seed());
    ASSERT_EQ(RunFaultProbe({write.command, "b"}).output, "ok");
    const std::vector<unsigned char> versionB = ReadBytes(write.target);
    ASSERT_EQ(RunFaultProbe({write.command, "a"}).output, "ok");
    const std::vector<unsigned char> versionA = ReadBytes(write.target);
    std::map<char, int> seen;
    std::size_t copiesLeft = 0;
    for (int kill = 0; kill < kWriterKills; ++kill) {
        ASSERT_NO_FATAL_FAILURE(KillWriterAtRandom(write, random));
        const std::vector<unsigned char> now = ReadBytes(write.target);
        ASSERT_TRUE(now == versionA || now == versionB) << "kill " << kill << ": " << now.size() << " bytes, neither version";
        ++seen[now == versionA ? 'a' : 'b'];
        const std::size_t copies = CopiesOf(write).size();
        ASSERT_LE(copies, 1u) << "kill " << kill << ": each writer takes away the copy of the one killed before it";
        copiesLeft += copies;
    }
    std::cout << kWriterKills << " kills left version a " << seen['a'] << " times, b " << seen['b'] << " times, and "
              << copiesLeft << " copies\n";
    EXPECT_EQ(seen.size(), 2u) << "the kills did not fall among the writes";
    EXPECT_GT(copiesLeft, 0u) << "no kill fell inside a write";

    ASSERT_EQ(RunFaultProbe({write.command, "b"}).output, "ok");
    EXPECT_EQ(ReadBytes(write.target), versionB);
    EXPECT_EQ(CopiesOf(write), std::vector<std::string>{}) << "the copies of killed writers are taken away";
}

INSTANTIATE_TEST_SUITE_P(Probe, WriterKills, ::testing::ValuesIn(kProbeWrites),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The real game, started, continued, played and killed at a random moment, over and over.
class GameKills : public GameKillFixture {};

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
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(x, plan, saved, rosterEmpty, random));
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
