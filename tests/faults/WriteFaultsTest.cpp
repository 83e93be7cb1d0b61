// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Failing and short writes, injected into a process of its own by an LD_PRELOAD shim: a full
// disk at each write, writes that store only part of what they were given, a failing fsync,
// close or rename; for the records' saves and for the exports and the set save.

#include "tests/faults/FaultFixture.h"
#include "tests/faults/ProbeWrites.h"

#include <gtest/gtest.h>

#include <cstring>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

ProbeOutcome RunProbe(const std::string& command, const std::string& file, const std::string& mode)
{
    return RunFaultProbe({QString::fromStdString(command)}, FaultEnvironment(file, mode));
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
    const ProbeOutcome outcome = RunProbe(c.command, c.file, c.mode);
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

// A fault of the shim and how a write of a whole file ends under it: with the error, or with
// success where the write only has to be tried again.
struct WholeFileFault {
    const char* mode;
    int error; // 0: the write succeeds
};

void PrintTo(const WholeFileFault& fault, std::ostream* out) { *out << fault.mode; }

const WholeFileFault kWholeFileFaults[] = {
    {"enospc", ENOSPC},       {"short-then-enospc", ENOSPC}, {"fsync-eio", EIO},
    {"close-eio", EIO},       {"rename-eio", EIO},           {"short", 0},
};

// The exports and the set save write a whole file through a temporary copy and a rename. Under
// each fault the write says it failed, the earlier file stays byte for byte, and no copy is left.
class WholeFileWrites : public FaultFixture, public ::testing::WithParamInterface<std::tuple<ProbeWrite, WholeFileFault>> {
protected:
    // The target's bytes after a write of `version` with no fault.
    std::vector<unsigned char> WrittenBy(const ProbeWrite& write, const char* version)
    {
        const ProbeOutcome outcome = RunFaultProbe({write.command, version});
        EXPECT_EQ(outcome.output, "ok");
        return ReadBytes(write.target);
    }
};

TEST_P(WholeFileWrites, FailLoudlyAndKeepTheEarlierFile)
{
    const auto& [write, fault] = GetParam();
    const std::vector<unsigned char> versionA = WrittenBy(write, "a");
    const std::vector<unsigned char> earlier = WrittenBy(write, "b");
    ASSERT_NE(versionA, earlier);
    before = Snapshot(dir.Path());

    const ProbeOutcome outcome = RunFaultProbe({write.command, "a"}, FaultEnvironment(write.FaultFiles(), fault.mode));
    if (fault.error == 0) {
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_EQ(ReadBytes(write.target), versionA) << "the whole new file";
    } else {
        EXPECT_EQ(outcome.exitCode, 2) << "a failure is no success: " << outcome.output;
        EXPECT_NE(outcome.output.find(std::strerror(fault.error)), std::string::npos) << outcome.output;
        EXPECT_EQ(ReadBytes(write.target), earlier) << "the earlier file stays whole";
    }
    EXPECT_EQ(CopiesOf(write), std::vector<std::string>{});
    std::set<std::string> changed = Changed(before, Snapshot(dir.Path()));
    changed.erase(write.target);
    EXPECT_EQ(changed, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shim, WholeFileWrites, ::testing::Combine(::testing::ValuesIn(kProbeWrites), ::testing::ValuesIn(kWholeFileFaults)),
                         [](const auto& testCase) {
                             std::string mode = std::get<1>(testCase.param).mode;
                             std::replace(mode.begin(), mode.end(), '-', '_');
                             return std::string(std::get<0>(testCase.param).name) + "_" + mode;
                         });

} // namespace
} // namespace obrotki::test
