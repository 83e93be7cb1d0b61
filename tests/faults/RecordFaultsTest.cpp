// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults of the disk under the roster and ranking routines: read-only files, directories in
// place of files, files that disappear, an unwritable working directory and a full disk. Each
// fault raises the I/O error with its text, the routines stay usable, and no byte of any file
// that the fault does not concern changes.

#include "boards/OwnSets.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "records/Ranking.h"
#include "records/Roster.h"
#include "records/Statistics.h"
#include "tests/faults/FaultFixture.h"
#include "tests/support/BoardFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kFastGame = 100;
constexpr std::size_t kTmpfsBytes = 16 * 1024;


// Lists nothing; lets a test act at the moment the ranking has been loaded and its first place
// is listed, between the load and the save of a merge.
class HookedGrid : public RankingGrid {
public:
    std::function<void()> onFirstPlace;
    void ShowPlace(int, const std::string&, std::uint16_t) override
    {
        if (auto hook = std::exchange(onFirstPlace, nullptr))
            hook();
    }
};

// What a case works on: the records in memory and the statistics window's shared state.
struct Records {
    Roster roster;
    Ranking ranking;
    PlayerProgress state;
    Random random{[] { return 7u; }};
    HookedGrid grid;
    std::vector<Mount>* mounts = nullptr;

    void OfferFinishedGame()
    {
        state.PlayerSlot = 1;
        state.PlayerName = "Ola";
        state.TotalSeconds = kFastGame;
        state.RecordPending = true;
        RunStatisticsShowing(state, roster, ranking, grid, random);
    }
    void MakeReadOnly(const fs::path& path) { mounts->push_back(Mount::ReadOnly(path)); }
};

// Fills the disk of the working directory until a write fails for lack of space.
void FillDisk()
{
    std::ofstream filler("filler", std::ios::binary);
    const std::vector<char> block(512, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

struct FaultCase {
    const char* name;
    bool needsMounts;
    // Sets the fault up and runs the routine that meets it.
    std::function<void(Records&)> run;
    int code;
    const char* text;
    // What the fault may change or leave behind; everything else keeps its bytes.
    std::set<std::string> mayChange;
    // What must hold afterwards, beyond the error and the untouched files.
    std::function<void(Records&)> after = [](Records&) {};
};

// Test names and failure messages show the case by its name.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

const FaultCase kCases[] = {
    {"ReadOnlyRosterFailsTheLoad", true,
     [](Records& r) {
         r.MakeReadOnly("Stat.dat");
         r.roster.LoadRoster();
     },
     EROFS, "I/O error 30: Read-only file system (Stat.dat)", {}},
    {"ReadOnlyRosterFailsTheSaveAfterABoard", true,
     [](Records& r) {
         r.roster.LoadRoster();
         r.MakeReadOnly("Stat.dat");
         r.roster.StoreProgress(1, "Ola", 6, 90);
     },
     EROFS, "I/O error 30: Read-only file system (Stat.dat)", {},
     [](Records& r) { EXPECT_EQ(r.roster.LastBoard(1), 6) << "memory runs ahead of the file"; }},
    {"ReadOnlyRankingFailsTheShowingAndLeavesTheGamePending", true,
     [](Records& r) {
         r.roster.LoadRoster();
         r.MakeReadOnly("Statx.dat");
         r.OfferFinishedGame();
     },
     EROFS, "I/O error 30: Read-only file system (Statx.dat)", {},
     [](Records& r) { EXPECT_TRUE(r.state.RecordPending); }},
    {"RankingTurningReadOnlyBeforeTheMergeIsSaved", true,
     [](Records& r) {
         r.roster.LoadRoster();
         r.grid.onFirstPlace = [&r] { r.MakeReadOnly("Statx.dat"); };
         r.OfferFinishedGame();
     },
     EROFS, "I/O error 30: Read-only file system (Statx.dat)", {},
     [](Records& r) {
         EXPECT_FALSE(r.state.RecordPending) << "a failed save does not offer the game again";
         EXPECT_EQ(r.roster.LastBoard(1), 5) << "the slot is not reset after a failed save";
     }},
    {"DirectoryInPlaceOfTheRoster", false,
     [](Records& r) {
         fs::remove("Stat.dat");
         fs::create_directory("Stat.dat");
         std::ofstream("Stat.dat/inside") << "keep";
         r.roster.LoadRoster();
     },
     EISDIR, "I/O error 21: Is a directory (Stat.dat)", {"Stat.dat", "Stat.dat/inside"},
     [](Records&) {
         EXPECT_TRUE(fs::is_directory("Stat.dat"));
         EXPECT_EQ(ReadBytes("Stat.dat/inside"), std::vector<unsigned char>({'k', 'e', 'e', 'p'}));
     }},
    {"DirectoryInPlaceOfTheRankingAtTheShowing", false,
     [](Records& r) {
         fs::remove("Statx.dat");
         fs::create_directory("Statx.dat");
         r.roster.LoadRoster();
         r.OfferFinishedGame();
     },
     EISDIR, "I/O error 21: Is a directory (Statx.dat)", {"Statx.dat"},
     [](Records& r) { EXPECT_TRUE(r.state.RecordPending); }},
    {"DirectoryInPlaceOfTheRankingAtTheSave", false,
     [](Records& r) {
         r.roster.LoadRoster();
         r.grid.onFirstPlace = [] {
             fs::remove("Statx.dat");
             fs::create_directory("Statx.dat");
         };
         r.OfferFinishedGame();
     },
     EISDIR, "I/O error 21: Is a directory (Statx.dat)", {"Statx.dat"}},
    {"UnwritableWorkingDirectoryWithoutFiles", true,
     [](Records& r) {
         fs::remove("Stat.dat");
         r.MakeReadOnly(".");
         r.roster.LoadRoster();
     },
     EROFS, "I/O error 30: Read-only file system (Stat.dat)", {"Stat.dat"}},
    {"UnwritableWorkingDirectoryCannotCreateTheRanking", true,
     [](Records& r) {
         // The roster of a game in progress stays writable; only new files cannot be made.
         fs::remove("Statx.dat");
         fs::create_directory("writable");
         fs::copy_file("Stat.dat", "writable/Stat.dat");
         r.MakeReadOnly(".");
         r.mounts->push_back(Mount::Bind("writable/Stat.dat", "Stat.dat"));
         r.roster.LoadRoster();
         r.roster.StoreProgress(1, "Ola", 6, 90);
         EXPECT_EQ(ReadBytes("Stat.dat")[4 + 12], 6) << "progress is still saved";
         r.OfferFinishedGame();
     },
     EROFS, "I/O error 30: Read-only file system (Statx.dat)", {"Statx.dat", "writable", "writable/Stat.dat"},
     [](Records& r) { EXPECT_TRUE(r.state.RecordPending); }},
    {"FullDiskCannotCreateTheRoster", true,
     [](Records& r) {
         fs::create_directory("disk");
         r.mounts->push_back(Mount::Tmpfs("disk", kTmpfsBytes));
         fs::current_path("disk");
         FillDisk();
         r.roster.LoadRoster();
     },
     ENOSPC, "I/O error 28: No space left on device (Stat.dat)", {"disk", "disk/filler"},
     [](Records&) {
         EXPECT_FALSE(fs::exists("Stat.dat"));
         EXPECT_FALSE(AnyCopyOf("Stat.dat")) << "nothing half-made is left";
     }},
    {"FullDiskCannotRecreateAVanishedRanking", true,
     [](Records& r) {
         fs::create_directory("disk");
         r.mounts->push_back(Mount::Tmpfs("disk", kTmpfsBytes));
         fs::copy_file("Statx.dat", "disk/Statx.dat");
         fs::current_path("disk");
         r.grid.onFirstPlace = [] {
             fs::remove("Statx.dat");
             FillDisk();
         };
         r.OfferFinishedGame();
     },
     ENOSPC, "I/O error 28: No space left on device (Statx.dat)", {"disk", "disk/filler", "disk/Statx.dat"},
     [](Records&) { EXPECT_FALSE(AnyCopyOf("Statx.dat")); }},
};

class RecordFaults : public FaultFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RecordFaults, RaisesItsErrorAndChangesNothingElse)
{
    const FaultCase& c = GetParam();
    if (c.needsMounts) {
        OBROTKI_SKIP_WITHOUT_MOUNTS();
    }
    Records records;
    records.mounts = &mounts;
    try {
        c.run(records);
        ADD_FAILURE() << "no error was raised";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_STREQ(error.what(), c.text);
    }
    c.after(records);
    fs::current_path(dir.Path());
    mounts.clear();
    std::set<std::string> unexpected = Changed(before, Snapshot(dir.Path()));
    for (const std::string& allowed : c.mayChange)
        unexpected.erase(allowed);
    EXPECT_TRUE(unexpected.empty()) << "changed: " << ::testing::PrintToString(unexpected);
}

INSTANTIATE_TEST_SUITE_P(Faults, RecordFaults, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Faults that are not errors: the program goes on silently, as it should.
class QuietFaults : public FaultFixture {};

TEST_F(QuietFaults, ARosterThatDisappearsIsNeitherWrittenNorCreated)
{
    Roster roster;
    roster.LoadRoster();
    fs::remove("Stat.dat");
    roster.StoreProgress(1, "Ola", 6, 90);
    roster.ResetPlayerEntry(1, "Ola");
    roster.SaveRoster();
    EXPECT_FALSE(fs::exists("Stat.dat"));
    EXPECT_EQ(Changed(before, Snapshot(dir.Path())), std::set<std::string>({"Stat.dat"}));
}

TEST_F(QuietFaults, ARankingThatDisappearsBeforeTheMergeIsWrittenAsHeld)
{
    Records records;
    records.roster.LoadRoster();
    records.grid.onFirstPlace = [] { fs::remove("Statx.dat"); };
    records.OfferFinishedGame();
    const std::vector<unsigned char> ranking = ReadBytes("Statx.dat");
    ASSERT_EQ(ranking.size(), 120u);
    EXPECT_EQ(std::vector<unsigned char>(ranking.begin(), ranking.begin() + 4), (std::vector<unsigned char>{3, 'O', 'l', 'a'}))
        << "the game just merged is kept";
    EXPECT_EQ(std::vector<unsigned char>(ranking.begin() + 12, ranking.begin() + 16), (std::vector<unsigned char>{3, 'E', 'w', 'a'}));
    EXPECT_EQ(Changed(before, Snapshot(dir.Path())), std::set<std::string>({"Stat.dat", "Statx.dat"}));
    EXPECT_EQ(ReadBytes("Stat.dat")[4 + 12], 0) << "the finished game's slot is reset";
}

TEST_F(QuietFaults, AFullDiskStillTakesTheProgressOfAnExistingRoster)
{
    OBROTKI_SKIP_WITHOUT_MOUNTS();
    fs::create_directory("disk");
    mounts.push_back(Mount::Tmpfs("disk", kTmpfsBytes));
    fs::copy_file("Stat.dat", "disk/Stat.dat");
    fs::current_path("disk");
    Roster roster;
    roster.LoadRoster();
    FillDisk();
    roster.StoreProgress(1, "Ola", 6, 90);
    std::vector<unsigned char> expected = SavedRosterBytes();
    expected[4 + 12] = 6;
    expected[4 + 10] = 90;
    EXPECT_EQ(ReadBytes("Stat.dat"), expected) << "a save overwrites blocks the file already has";
    fs::current_path(dir.Path());
}

// A set exported over an earlier board file on a full disk fails, and the earlier file stays
// whole, with no part of the new one beside it.
TEST_F(QuietFaults, ASetExportOnAFullDiskKeepsTheFileItWouldReplace)
{
    OBROTKI_SKIP_WITHOUT_MOUNTS();
    boards::BoardList set;
    set.Source.Set = *ColourfulBoards({28});
    set.Count = 3;
    fs::create_directory("disk");
    mounts.push_back(Mount::Tmpfs("disk", 64 * 1024));
    const std::vector<unsigned char> earlier = ReadBytes("Plansze.dat");
    fs::copy_file("Plansze.dat", "disk/sets.dat");
    fs::current_path("disk");
    FillDisk();
    EXPECT_ANY_THROW(boards::ExportOwnSet(set, "sets.dat"));
    EXPECT_EQ(ReadBytes("sets.dat"), earlier);
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator("."))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"filler", "sets.dat"}));
    fs::current_path(dir.Path());
}

} // namespace
} // namespace obrotki::test
