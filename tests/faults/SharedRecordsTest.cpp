// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game saving into one roster, each a process of its own that loaded the
// roster when it started: saves taking turns and saves at the same moment keep every player's
// last progress, and a copy killed while it holds the roster's lock neither tears the file nor
// stops the other copy for longer than one bounded wait. Two accounts sharing one folder take
// turns as well, and the folder holds nothing but its files.

#include "tests/faults/FaultFixture.h"
#include "tests/faults/LockHolder.h"
#include "tests/support/RecordFixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unistd.h>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

constexpr int kTurns = 40;
constexpr int kSavesAtOnce = 150;
constexpr int kAnswerTimeoutMs = 10000;

struct SavedProgress {
    std::string name;
    int lastBoard = 0;
    int seconds = 0;
    friend bool operator==(const SavedProgress&, const SavedProgress&) = default;
};

void PrintTo(const SavedProgress& p, std::ostream* out) { *out << p.name << " board " << p.lastBoard << ", " << p.seconds << " s"; }

SavedProgress SlotInFile(int slot)
{
    const Bytes roster = ReadBytes("Stat.dat");
    const std::size_t at = RosterSlotOffset(slot);
    return {std::string(roster.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                        roster.begin() + static_cast<std::ptrdiff_t>(at) + 1 + roster[at]),
            GetI32(roster, at + 12), GetU16(roster, at + 10)};
}

// A copy of the game's records in a process of its own: it loads the roster as it starts (the
// constructor returns once it has) and saves one player's progress whenever the test asks.
class Saver {
public:
    // `runAs` is a command line the probe is started under (another account's).
    Saver(int slot, const std::string& name, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
          QStringList runAs = {})
    {
        process_.setProcessEnvironment(environment);
        runAs << OBROTKI_FAULT_PROBE << "save-on-request" << QString::number(slot) << QString::fromStdString(name);
        const QString program = runAs.takeFirst();
        process_.start(program, runAs);
        EXPECT_TRUE(process_.waitForStarted());
        EXPECT_EQ(Answer(), "playing") << "the copy has read the roster it plays from";
    }
    ~Saver()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(kAnswerTimeoutMs))
            process_.kill();
        process_.waitForFinished();
    }

    void Ask(int board, int seconds)
    {
        process_.write(QStringLiteral("%1 %2\n").arg(board).arg(seconds).toUtf8());
        process_.waitForBytesWritten(kAnswerTimeoutMs);
    }
    // The answer to the oldest question not answered yet: "saved <slot>" or "failed <error>".
    std::string Answer()
    {
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && clock.elapsed() < kAnswerTimeoutMs)
            process_.waitForReadyRead(100);
        return process_.readLine().trimmed().toStdString();
    }
    std::string Save(int board, int seconds)
    {
        Ask(board, seconds);
        return Answer();
    }
    void Kill()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

class SharedRoster : public FaultFixture {
protected:
    void SetUp() override
    {
        FaultFixture::SetUp();
        WriteBytes("Stat.dat", RosterFile(2, {{"Ala", 0, 0}, {"Ola", 0, 0}}));
    }
};

std::set<std::string> FolderEntries()
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

// Ala's and Ola's copies save in turns, then at the same moment, again and again.
void SaveInTurnsAndAtOnce(Saver& ala, Saver& ola)
{
    for (int board = 1; board <= kTurns; ++board) {
        ASSERT_EQ(ala.Save(board, 3 * board), "saved 1");
        ASSERT_EQ(ola.Save(board, 5 * board), "saved 2");
        ASSERT_EQ(SlotInFile(1), (SavedProgress{"Ala", board, 3 * board})) << "the other copy's save lost Ala's board";
        ASSERT_EQ(SlotInFile(2), (SavedProgress{"Ola", board, 5 * board}));
    }
    // Both players solve a board at the same moment, again and again.
    const int last = kTurns + kSavesAtOnce;
    for (int board = kTurns + 1; board <= last; ++board) {
        ala.Ask(board, 3 * board);
        ola.Ask(board, 5 * board);
        ASSERT_EQ(ala.Answer(), "saved 1");
        ASSERT_EQ(ola.Answer(), "saved 2");
    }
    EXPECT_EQ(SlotInFile(1), (SavedProgress{"Ala", last, 3 * last}));
    EXPECT_EQ(SlotInFile(2), (SavedProgress{"Ola", last, 5 * last}));
    EXPECT_EQ(GetI32(ReadBytes("Stat.dat"), 0), 2) << "Count";
    EXPECT_FALSE(AnyCopyOf("Stat.dat"));
}

TEST_F(SharedRoster, TwoCopiesSavingInTurnsAndAtOnceKeepEveryPlayersLastProgress)
{
    const std::set<std::string> files = FolderEntries();
    Saver ala(1, "Ala");
    Saver ola(2, "Ola");
    ASSERT_NO_FATAL_FAILURE(SaveInTurnsAndAtOnce(ala, ola));
    EXPECT_EQ(FolderEntries(), files) << "the lock leaves no file of its own in the folder";
}

TEST_F(SharedRoster, TwoAccountsSharingTheFolderTakeTurnsToo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second account needs root to start a process under it";
    constexpr char kOtherAccount[] = "65534"; // nobody
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions("Stat.dat", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const std::set<std::string> files = FolderEntries();
    Saver ala(1, "Ala");
    Saver ola(2, "Ola", QProcessEnvironment::systemEnvironment(),
              {"setpriv", QStringLiteral("--reuid=%1").arg(kOtherAccount), QStringLiteral("--regid=%1").arg(kOtherAccount),
               "--clear-groups"});
    ASSERT_NO_FATAL_FAILURE(SaveInTurnsAndAtOnce(ala, ola));
    EXPECT_EQ(FolderEntries(), files) << "the lock leaves no file of its own in the folder";
}

TEST_F(SharedRoster, ACopyKilledInTheMiddleOfASaveLeavesAWholeFileAndReleasesTheLock)
{
    Saver ola(2, "Ola");
    QProcessEnvironment stuck = QProcessEnvironment::systemEnvironment();
    stuck.insert("LD_PRELOAD", OBROTKI_FAULT_SHIM);
    stuck.insert("OBROTKI_FAULT_FILE", "Stat.dat.*.new");
    stuck.insert("OBROTKI_FAULT_MODE", "short-then-hang");
    Saver ala(1, "Ala", stuck);
    ala.Ask(7, 70);
    const bool midChange = [] {
        QElapsedTimer clock;
        clock.start();
        while (!AnyCopyOf("Stat.dat") && clock.elapsed() < kAnswerTimeoutMs)
            QThread::msleep(2);
        return AnyCopyOf("Stat.dat");
    }();
    ASSERT_TRUE(midChange) << "Ala's copy of the game did not start its save";

    EXPECT_EQ(ola.Save(1, 11), "failed I/O error 11: Resource temporarily unavailable (Stat.dat)")
        << "a save waits for the lock about two seconds, then fails as a save that cannot write";
    ala.Kill();
    EXPECT_EQ(ola.Save(2, 22), "saved 2") << "the killed copy's lock went with it";

    EXPECT_EQ(ReadBytes("Stat.dat").size(), kRosterFileSize);
    EXPECT_EQ(SlotInFile(1), (SavedProgress{"Ala", 0, 0})) << "the killed save never happened";
    EXPECT_EQ(SlotInFile(2), (SavedProgress{"Ola", 2, 22}));
    EXPECT_FALSE(AnyCopyOf("Stat.dat")) << "the next save takes away the copy the killed one left";
}

// Copies A and B both continue Ola at board 14 with 124 s; A solves 14 and 15, then B solves 14:
// B leaves her slot as A left it and says her game went on, however often B tries.
TEST_F(SharedRoster, TwoCopiesContinuingOneGameNeverMoveHerBack)
{
    WriteBytes("Stat.dat", RosterFile(2, {{"Ala", 0, 0}, {"Ola", 124, 13}}));
    Saver a(2, "Ola");
    Saver b(2, "Ola");
    ASSERT_EQ(a.Save(14, 128), "saved 2");
    ASSERT_EQ(a.Save(15, 132), "saved 2");

    EXPECT_EQ(b.Save(14, 129), "went-on Ola");
    EXPECT_EQ(b.Save(15, 131), "went-on Ola");

    EXPECT_EQ(SlotInFile(2), (SavedProgress{"Ola", 15, 132}));
    EXPECT_EQ(a.Save(16, 140), "saved 2") << "A plays on";
    EXPECT_EQ(SlotInFile(2), (SavedProgress{"Ola", 16, 140}));
}

// The other copy holds the lock longer than a moment, but less than the wait: the save waits
// for it and goes through.
TEST_F(SharedRoster, ALockHeldForLessThanTheWaitIsWaitedFor)
{
    Saver ola(2, "Ola");
    LockHolder other;
    ola.Ask(1, 11);
    other.ReleaseAfter(600);

    EXPECT_EQ(ola.Answer(), "saved 2");
    EXPECT_EQ(SlotInFile(2), (SavedProgress{"Ola", 1, 11}));
}

} // namespace
} // namespace obrotki::test
