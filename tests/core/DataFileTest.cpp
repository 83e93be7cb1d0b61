// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a record over an existing file: the bytes after the record, the file's permissions and
// the names it is reached by all stay as they were. The lock of a change: another process and
// another thread wait for it, the holder's own thread takes it again, and it adds no file.

#include "core/DataFile.h"
#include "core/Errors.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

// Each test puts a small file in a work directory of its own, saves or locks by relative name, and
// reads the result back. A save is judged by bytes: kRecord laid over the first three bytes of
// kOld gives kSaved, whose tail 4, 5, 6, 7 must survive. The lock tests keep a RecordLock in one
// place and probe it with LockError from another process, another thread or the same thread, so
// the holder must still be alive when the probe runs.
const std::vector<unsigned char> kOld = {1, 2, 3, 4, 5, 6, 7};
const std::vector<unsigned char> kRecord = {9, 9, 9};
const std::vector<unsigned char> kSaved = {9, 9, 9, 4, 5, 6, 7};

// The temporary copy a save of this process makes.
std::string CopyName(const std::string& dataFile) { return dataFile + "." + std::to_string(::getpid()) + ".new"; }

TEST(WriteRecord, KeepsTheBytesAfterTheRecordAndThePermissions)
{
    ScopedWorkDir dir;
    WriteBytes("Stat.dat", kOld);
    // Read and write for the owner alone is narrower than what a new file gets under a usual
    // umask, so a save that put a freshly created file in place would show here.
    fs::permissions("Stat.dat", fs::perms::owner_read | fs::perms::owner_write);
    WriteRecord("Stat.dat", kRecord.data(), kRecord.size());
    EXPECT_EQ(ReadBytes("Stat.dat"), kSaved);
    EXPECT_EQ(fs::status("Stat.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(CopyName("Stat.dat")));
}

TEST(WriteRecord, ARecordLongerThanTheFileMakesItLonger)
{
    ScopedWorkDir dir;
    // The record's three bytes cover the single old byte, so there is no tail to keep and the file
    // ends up equal to the record.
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
        // Each case needs a fresh directory, because making the folder's link again under the name
        // Stat.dat would fail while the previous one exists.
        ScopedWorkDir dir;
        fs::create_directory("games");
        WriteBytes("games/roster", kOld);
        c.link("games/roster", "Stat.dat");
        WriteRecord("Stat.dat", kRecord.data(), kRecord.size());
        // This is the telling check: renaming a new file over Stat.dat would leave kOld here while
        // Stat.dat alone read as kSaved.
        EXPECT_EQ(ReadBytes("games/roster"), kSaved) << "both names still lead to one file";
        EXPECT_EQ(ReadBytes("Stat.dat"), kSaved);
    }
}

TEST(WriteRecord, ALinkLeftUnderTheTemporaryNameIsNotFollowed)
{
    ScopedWorkDir dir;
    WriteBytes("Stat.dat", kOld);
    WriteBytes("elsewhere", {42});
    // The link takes the very name a save in this process would use for its copy, so opening that
    // name and following it would overwrite the other file.
    fs::create_symlink(fs::absolute("elsewhere"), CopyName("Stat.dat"));
    WriteRecord("Stat.dat", kRecord.data(), kRecord.size());
    EXPECT_EQ(ReadBytes("Stat.dat"), kSaved) << "the record is written in place instead";
    EXPECT_EQ(ReadBytes("elsewhere"), std::vector<unsigned char>{42});
}

std::set<std::string> Entries(const fs::path& dir)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// The error a lock taken with a short wait raises, or 0 when it was taken.
int LockError(const std::string& dataFile)
{
    try {
        // The lock lives only until the return, so a successful probe leaves nothing locked for
        // the next one.
        const RecordLock lock(dataFile, std::chrono::milliseconds(20));
        return 0;
    } catch (const IoError& error) {
        return error.Code();
    }
}

TEST(RecordLock, AnotherProcessWaitsForItAndNoFileIsAddedBesideTheRecords)
{
    ScopedWorkDir dir;
    WriteBytes("Stat.dat", kOld);
    WriteBytes("Statx.dat", kOld);
    const std::set<std::string> before = Entries(dir.Path());
    // One pipe tells the parent that the lock is held, the other keeps the child holding it until
    // the parent has finished its probes.
    int taken[2];
    int release[2];
    ASSERT_EQ(::pipe(taken), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child leaves through _exit, which skips the lock's destructor and the rest of the test
    // program, so the lock can only be freed by the end of the process.
    if (holder == 0) {
        const RecordLock lock("Stat.dat");
        char byte = 1;
        (void)!::write(taken[1], &byte, 1);
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(taken[0], &byte, 1), 1) << "the other process took the lock";
    EXPECT_EQ(Entries(dir.Path()), before) << "the lock is held without a file of its own";
    EXPECT_EQ(LockError("Stat.dat"), EWOULDBLOCK);
    EXPECT_EQ(LockError("Statx.dat"), EWOULDBLOCK) << "one lock for both records";
    (void)!::write(release[1], &byte, 1);
    int status = 0;
    // Waiting comes before the next probe, since the child may still be running, and holding the
    // lock, just after the release byte is sent.
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_EQ(LockError("Stat.dat"), 0) << "the lock went with the process";
    EXPECT_EQ(Entries(dir.Path()), before);
    for (int fd : {taken[0], taken[1], release[0], release[1]})
        ::close(fd);
}

TEST(RecordLock, ItsThreadTakesItAgainAndOtherThreadsWait)
{
    ScopedWorkDir dir;
    WriteBytes("Stat.dat", kOld);
    const RecordLock outer("Stat.dat");
    EXPECT_EQ(LockError("Statx.dat"), 0) << "a change within a change";
    // The async policy forces a new thread; a deferred call would run in this one and take the
    // lock again. Coming after the nested probe, it also shows that ending the inner lock leaves
    // the outer one held.
    EXPECT_EQ(std::async(std::launch::async, [] { return LockError("Stat.dat"); }).get(), EWOULDBLOCK);
}

} // namespace
} // namespace obrotki::test
