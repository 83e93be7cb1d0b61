// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Failing and short writes, injected into a process of its own by an LD_PRELOAD shim: a full
// disk at each write, writes that store only part of what they were given, and a failing fsync.

#include "tests/faults/FaultFixture.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome RunProbe(const fs::path& dir, const std::string& command, const std::string& file, const std::string& mode)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", OBROTKI_FAULT_SHIM);
    env.insert("OBROTKI_FAULT_FILE", QString::fromStdString(file));
    env.insert("OBROTKI_FAULT_MODE", QString::fromStdString(mode));
    probe.setProcessEnvironment(env);
    probe.setWorkingDirectory(QString::fromStdString(dir.string()));
    probe.start(OBROTKI_FAULT_PROBE, {QString::fromStdString(command)});
    probe.waitForFinished(30000);
    return {probe.exitCode(), probe.readAllStandardOutput().trimmed().toStdString()};
}

// The roster after the probe's save-roster: slot 1 at board 6 with 90 seconds.
std::vector<unsigned char> RosterAfterSave()
{
    std::vector<unsigned char> bytes = SavedRosterBytes();
    bytes[4 + 10] = 90;
    bytes[4 + 12] = 6;
    return bytes;
}

struct WriteCase {
    const char* name;
    const char* command;
    const char* file; // whose writes fail; several are separated by commas
    const char* mode;
    const char* removeFirst; // a file to take away before the probe runs, or ""
    const char* output;
    std::set<std::string> mayChange;
    std::function<void()> after = [] {};
};

// Test names and failure messages show the case by its name.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// A save writes a synced copy and renames it over the file; where the copy cannot be written,
// it writes the record in place.
const WriteCase kCases[] = {
    {"FullDiskStillSavesTheRosterInPlace", "save-roster", "Stat.dat.*.new", "enospc", "", "ok", {"Stat.dat"},
     [] {
         EXPECT_EQ(ReadBytes("Stat.dat"), RosterAfterSave());
         EXPECT_FALSE(AnyCopyOf("Stat.dat")) << "the failed copy is taken away";
     }},
    {"FullDiskEvenInPlace", "save-roster", "Stat.dat.*.new,Stat.dat", "enospc", "",
     "28 I/O error 28: No space left on device (Stat.dat)", {}},
    {"ShortWritesStillStoreTheWholeRoster", "save-roster", "Stat.dat.*.new", "short", "", "ok", {"Stat.dat"},
     [] { EXPECT_EQ(ReadBytes("Stat.dat"), RosterAfterSave()) << "and the bytes after the record stay"; }},
    {"DiskFullingUpHalfwayThroughTheRosterCopy", "save-roster", "Stat.dat.*.new", "short-then-enospc", "", "ok",
     {"Stat.dat"},
     [] {
         EXPECT_EQ(ReadBytes("Stat.dat"), RosterAfterSave()) << "the save falls back to writing in place";
         EXPECT_FALSE(AnyCopyOf("Stat.dat"));
     }},
    {"FailingFsyncOfTheRosterCopy", "save-roster", "Stat.dat.*.new", "fsync-eio", "",
     "5 I/O error 5: Input/output error (Stat.dat)", {},
     [] { EXPECT_FALSE(AnyCopyOf("Stat.dat")); }},
    {"FullDiskCreatingTheRoster", "create-roster", "Stat.dat.*.new", "enospc", "Stat.dat",
     "28 I/O error 28: No space left on device (Stat.dat)", {"Stat.dat"},
     [] {
         EXPECT_FALSE(fs::exists("Stat.dat"));
         EXPECT_FALSE(AnyCopyOf("Stat.dat"));
     }},
    {"ShortWritesStillCreateTheWholeRanking", "save-ranking", "Statx.dat.*.new", "short", "Statx.dat", "ok",
     {"Statx.dat"},
     [] {
         const auto ranking = ReadBytes("Statx.dat");
         ASSERT_EQ(ranking.size(), 120u);
         EXPECT_EQ(std::vector<unsigned char>(ranking.begin(), ranking.begin() + 4), (std::vector<unsigned char>{3, 'O', 'l', 'a'}));
         EXPECT_EQ(ranking[12 * 9 + 1], 'x');
     }},
    {"FullDiskAtTheRankingSave", "save-ranking", "Statx.dat.*.new,Statx.dat", "enospc", "",
     "28 I/O error 28: No space left on device (Statx.dat)", {}},
};

class WriteFaults : public FaultFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteFaults, ReportTheErrorAndKeepEveryOtherByte)
{
    const WriteCase& c = GetParam();
    if (*c.removeFirst) {
        fs::remove(c.removeFirst);
        before = Snapshot(dir.Path());
    }
    const Outcome outcome = RunProbe(dir.Path(), c.command, c.file, c.mode);
    EXPECT_EQ(outcome.output, c.output);
    EXPECT_EQ(outcome.exitCode, std::string(c.output) == "ok" ? 0 : 2);
    c.after();
    std::set<std::string> unexpected = Changed(before, Snapshot(dir.Path()));
    for (const std::string& allowed : c.mayChange)
        unexpected.erase(allowed);
    EXPECT_TRUE(unexpected.empty()) << "changed: " << ::testing::PrintToString(unexpected);
}

INSTANTIATE_TEST_SUITE_P(Shim, WriteFaults, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace obrotki::test
