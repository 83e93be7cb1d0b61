// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text and files from outside the game: the short, escaped excerpt messages quote, the bounded
// read that takes only regular files without waiting, the rule of what may be replaced, and the
// replace that tidies up after writers killed in the middle.

#include "core/Errors.h"
#include "core/OutsideFiles.h"
#include "core/OutsideText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace obrotki {
namespace {

namespace fs = std::filesystem;
using test::ScopedWorkDir;

struct ExcerptCase {
    std::string text;
    std::string excerpt;
};

TEST(ShortExcerpt, IsShortPrintableUtf8WhateverTheTextHeld)
{
    const std::vector<ExcerptCase> cases = {
        {"board 1: a title", "board 1: a title"},
        {"\x1b]0;title\x07\x1b[2J", "\\x1B]0;title\\x07\\x1B[2J"},
        {std::string("a\0b\r\n\t\x7f", 7), "a\\x00b\\x0D\\x0A\\x09\\x7F"},
        {"C1 \xc2\x9b" "31m", "C1 \\x9B31m"},
        {"not UTF-8 \xff\xfe \xc3", "not UTF-8 \\xFF\\xFE \\xC3"},
        {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
        {"a backslash \\x41", "a backslash \\\\x41"},
        {"Żółć ą", "Żółć ą"},
        {std::string(100, 'x'), std::string(kExcerptLength, 'x') + "\u2026"},
        {std::string(kExcerptLength, 'y'), std::string(kExcerptLength, 'y')},
        {std::string(70, '\x1b'), [] {
             std::string escaped;
             for (std::size_t i = 0; i < kExcerptLength; ++i)
                 escaped += "\\x1B";
             return escaped + "\u2026";
         }()},
    };
    for (const ExcerptCase& c : cases) {
        const std::string excerpt = ShortExcerpt(c.text);
        EXPECT_EQ(excerpt, c.excerpt);
        EXPECT_TRUE(IsValidUtf8(excerpt)) << excerpt;
        EXPECT_FALSE(HoldsControlCharacter(excerpt)) << excerpt;
    }
    EXPECT_EQ(ShortExcerpt("Żółć", 2), "Żó\u2026") << "cut between characters, never inside one";
}

TEST(ReadBoundedFile, ReadsARegularFileUpToItsBoundAndRefusesTheRestAtOnce)
{
    ScopedWorkDir dir;
    test::WriteBytes("exact", std::vector<unsigned char>(100, 'a'));
    test::WriteBytes("over", std::vector<unsigned char>(101, 'a'));
    ASSERT_EQ(::mkfifo("fifo", 0644), 0); // no writer: an open that waited would never return
    fs::create_directory("folder");
    fs::create_symlink("exact", "link");
    EXPECT_EQ(ReadBoundedFile("exact", 100), std::string(100, 'a'));
    EXPECT_EQ(ReadBoundedFile("link", 100), std::string(100, 'a'));
    struct Refusal {
        const char* path;
        FileRefused::Reason reason;
    };
    for (const Refusal& r : {Refusal{"over", FileRefused::Reason::TooLarge}, Refusal{"fifo", FileRefused::Reason::NotRegular},
                             Refusal{"folder", FileRefused::Reason::NotRegular},
                             Refusal{"/dev/zero", FileRefused::Reason::NotRegular}}) {
        try {
            ReadBoundedFile(r.path, 100);
            ADD_FAILURE() << r.path << " was read";
        } catch (const FileRefused& refused) {
            EXPECT_EQ(refused.Why(), r.reason) << r.path;
        }
    }
    EXPECT_THROW(ReadBoundedFile("link", 100, Links::Refuse), IoError);
    EXPECT_THROW(ReadBoundedFile("missing", 100), IoError);
}

TEST(MayReplace, OnlyNothingOrARegularFileReachedDirectlyOrThroughLinks)
{
    ScopedWorkDir dir;
    test::WriteBytes("file", {1});
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);
    fs::create_directory("folder");
    fs::create_symlink("file", "to-file");
    fs::create_symlink("to-file", "to-link");
    fs::create_symlink("fifo", "to-fifo");
    fs::create_symlink("/dev/zero", "to-device");
    fs::create_symlink("missing", "to-nothing");
    for (const char* path : {"file", "to-file", "to-link", "missing"})
        EXPECT_TRUE(MayReplace(path)) << path;
    for (const char* path : {"fifo", "folder", "to-fifo", "to-device", "to-nothing", "/dev/null", "folder/../fifo"})
        EXPECT_FALSE(MayReplace(path)) << path;
}

// A process id that names no running process: that of a child that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Only the copies of the file being replaced whose writers have ended are taken away: a running
// writer's copy, another file's copy and names that only look like copies stay.
TEST(ReplaceOutsideFile, TakesAwayOnlyTheCopiesOfItsFileLeftByEndedWriters)
{
    ScopedWorkDir dir;
    fs::create_directory("out");
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid()); // a process that runs on
    const std::set<std::string> staying = {"ola.csv." + running + ".new", "ewa.csv." + ended + ".new",
                                           "ola.csv.x" + ended + ".new", "ola.csv." + ended + ".old", "ola.csv.new"};
    for (const std::string& name : staying)
        test::WriteBytes("out/" + name, {1});
    test::WriteBytes("out/ola.csv." + ended + ".new", {2});

    ReplaceOutsideFile("out/ola.csv", "new", 3);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator("out"))
        left.insert(entry.path().filename().string());
    std::set<std::string> expected = staying;
    expected.insert("ola.csv");
    EXPECT_EQ(left, expected);
    EXPECT_EQ(test::ReadBytes("out/ola.csv"), (std::vector<unsigned char>{'n', 'e', 'w'}));
}

} // namespace
} // namespace obrotki
