// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a record over an existing file: the bytes after the record, the file's permissions and
// the names it is reached by all stay as they were.

#include "core/DataFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

// Checks how WriteRecord puts a short record over the start of a longer file. The three constants
// fit together: kRecord written over kOld must give kSaved, three new bytes and the four old ones
// after them. A save normally goes through a temporary copy beside the file, named by CopyName;
// when the file has a second name, or the copy's name is taken by a link, the record is written
// into the file itself.
const std::vector<unsigned char> kOld = {1, 2, 3, 4, 5, 6, 7};
const std::vector<unsigned char> kRecord = {9, 9, 9};
const std::vector<unsigned char> kSaved = {9, 9, 9, 4, 5, 6, 7};

// The temporary copy a save of this process makes.
std::string CopyName(const std::string& dataFile) { return dataFile + "." + std::to_string(::getpid()) + ".new"; }

TEST(WriteRecord, KeepsTheBytesAfterTheRecordAndThePermissions)
{
    ScopedWorkDir dir;
    WriteBytes("Stat.dat", kOld);
    // Owner-only rights differ from what a new file commonly gets, so a replacement made without
    // copying the mode would show.
    fs::permissions("Stat.dat", fs::perms::owner_read | fs::perms::owner_write);
    WriteRecord("Stat.dat", kRecord.data(), kRecord.size());
    EXPECT_EQ(ReadBytes("Stat.dat"), kSaved);
    EXPECT_EQ(fs::status("Stat.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(CopyName("Stat.dat")));
}

TEST(WriteRecord, ARecordLongerThanTheFileMakesItLonger)
{
    ScopedWorkDir dir;
    WriteBytes("Stat.dat", {1});
    WriteRecord("Stat.dat", kRecord.data(), kRecord.size());
    EXPECT_EQ(ReadBytes("Stat.dat"), kRecord);
}

TEST(WriteRecord, AFileWithOtherNamesIsWrittenInPlace)
{
    struct Case {
        const char* name;
        void (*link)(const fs::path& target, const fs::path& name);
    };
    const Case cases[] = {
        {"symbolic link", [](const fs::path& t, const fs::path& n) { fs::create_symlink(fs::absolute(t), n); }},
        {"hard link", [](const fs::path& t, const fs::path& n) { fs::create_hard_link(t, n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory for each row, as the Stat.dat of the row before would stop the next link
        // from being created.
        ScopedWorkDir dir;
        fs::create_directory("games");
        WriteBytes("games/roster", kOld);
        c.link("games/roster", "Stat.dat");
        WriteRecord("Stat.dat", kRecord.data(), kRecord.size());
        // Renaming a copy over Stat.dat would replace the link and leave games/roster with the old
        // bytes.
        EXPECT_EQ(ReadBytes("games/roster"), kSaved) << "both names still lead to one file";
        EXPECT_EQ(ReadBytes("Stat.dat"), kSaved);
    }
}

TEST(WriteRecord, ALinkLeftUnderTheTemporaryNameIsNotFollowed)
{
    ScopedWorkDir dir;
    WriteBytes("Stat.dat", kOld);
    WriteBytes("elsewhere", {42});
    // If the save opened this name and followed it, the record would land in elsewhere, whose one
    // byte is checked below.
    fs::create_symlink(fs::absolute("elsewhere"), CopyName("Stat.dat"));
    WriteRecord("Stat.dat", kRecord.data(), kRecord.size());
    EXPECT_EQ(ReadBytes("Stat.dat"), kSaved) << "the record is written in place instead";
    EXPECT_EQ(ReadBytes("elsewhere"), std::vector<unsigned char>{42});
}

} // namespace
} // namespace obrotki::test
