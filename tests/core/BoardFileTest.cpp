// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Board.h"
#include "core/Errors.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/mount.h>

namespace obrotki {
namespace {

using test::ScopedWorkDir;
using test::WriteBytes;

// Pins the byte layout of a board record and how LoadBoards finds and reads Plansze.dat in the
// current directory. The tests write a file of known bytes into a scoped working directory, load
// it into a newly made set and compare raw memory, so offsets and read length are checked
// together. A set is 4 leading bytes and 100 records of 306 bytes, 30604 in all. The expected
// numbers hold only while the structs have no padding.
std::vector<unsigned char> PatternFile(std::size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return bytes;
}

// make_unique value-initialises the set, and the test without a file relies on that when it
// compares the boards with TBoard{}.
std::unique_ptr<BoardSet> EmptySet() { return std::make_unique<BoardSet>(); }

TEST(BoardRecord, CellsAndFlagsSitAtTheirByteOffsets)
{
    struct Case { int row, col; std::size_t offset; };
    // A cell takes two bytes and a row has 11 cells, so the offset is (row * 11 + col) * 2: row 5,
    // column 7 gives 62 * 2 = 124.
    const Case cases[] = {{0, 0, 0}, {0, 1, 2}, {1, 0, 22}, {10, 10, 240}, {5, 7, 124}};
    TBoard board{};
    const auto* base = reinterpret_cast<const unsigned char*>(&board);
    for (const Case& c : cases) {
        board.Cells[c.row][c.col] = TCell{1, 'Q'};
        EXPECT_EQ(base[c.offset], 1) << c.row << "," << c.col;
        EXPECT_EQ(base[c.offset + 1], 'Q') << c.row << "," << c.col;
    }
    board.Junctions[0] = 0xAA;
    board.Junctions[63] = 0xBB;
    // The flags follow the 121 cells at 121 * 2 = 242, and the last of the 64 is at 242 + 63 =
    // 305.
    EXPECT_EQ(base[242], 0xAA);
    EXPECT_EQ(base[305], 0xBB);
}

TEST(BoardRecord, AnyNonzeroFlagMarksAnActiveJunction)
{
    TBoard board{};
    board.Junctions[0] = 1;
    board.Junctions[1] = 255;
    // JunctionActive counts from 1 while the flags count from 0, so junction 1 reads Junctions[0].
    EXPECT_TRUE(board.JunctionActive(1));
    EXPECT_TRUE(board.JunctionActive(2));
    EXPECT_FALSE(board.JunctionActive(3));
}

TEST(BoardRecord, StarAndEmptyCellsDiffer)
{
    EXPECT_FALSE((TCell{1, '*'} == TCell{0, 0}));
    EXPECT_TRUE((TCell{0, 'x'} == TCell{0, 'y'})) << "the character of an empty cell means nothing";
    EXPECT_TRUE((TCell{1, '3'} == TCell{1, '3'}));
}

TEST(LoadBoards, WithoutAFileEveryBoardStaysEmpty)
{
    ScopedWorkDir dir;
    auto boards = EmptySet();
    LoadBoards(*boards);
    const TBoard blank{};
    for (int n = 1; n <= kBoardCount; ++n)
        EXPECT_EQ(std::memcmp(&boards->Board(n), &blank, sizeof blank), 0) << "board " << n;
}

TEST(LoadBoards, ReadsTheFirst30604BytesOfAnExactOrLongerFile)
{
    for (std::size_t size : {std::size_t{30604}, std::size_t{30605}, std::size_t{40000}}) {
        ScopedWorkDir dir;
        const auto bytes = PatternFile(size);
        WriteBytes("Plansze.dat", bytes);
        auto boards = EmptySet();
        LoadBoards(*boards);
        EXPECT_EQ(std::memcmp(boards.get(), bytes.data(), sizeof(BoardSet)), 0) << size;
        const auto* board1 = reinterpret_cast<const unsigned char*>(&boards->Board(1));
        const auto* board100 = reinterpret_cast<const unsigned char*>(&boards->Board(100));
        // Board 1 begins after the 4 leading bytes, and the last flag of board 100 is byte 4 + 99
        // * 306 + 305 = 30603.
        EXPECT_EQ(board1[0], bytes[4]);
        EXPECT_EQ(board100[305], bytes[30603]);
    }
}

TEST(LoadBoards, AShortFileFailsKeepingTheBytesThatArrived)
{
    ScopedWorkDir dir;
    const auto bytes = PatternFile(30603);
    WriteBytes("Plansze.dat", bytes);
    auto boards = EmptySet();
    try {
        LoadBoards(*boards);
        // FAIL leaves the test at once, so the partial bytes are compared only after an IoError.
        FAIL() << "a short board file must not load";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), IoError::kEndOfFile);
    }
    EXPECT_EQ(std::memcmp(boards.get(), bytes.data(), bytes.size()), 0);
}

TEST(LoadBoards, FindsTheFileWhateverItsLetterCase)
{
    ScopedWorkDir dir;
    WriteBytes("PLANSZE.DAT", std::vector<unsigned char>(30604, '7'));
    auto boards = EmptySet();
    LoadBoards(*boards);
    EXPECT_EQ(boards->Board(1).Cells[0][0].Char, '7');
}

TEST(LoadBoards, PrefersTheExactNameAndIgnoresADirectory)
{
    ScopedWorkDir dir;
    // The three names differ only in case, which needs a case-sensitive file system; the digit in
    // the cell tells which file was read.
    std::filesystem::create_directory("plansze.DAT");
    WriteBytes("PLANSZE.dat", std::vector<unsigned char>(30604, '1'));
    WriteBytes("Plansze.dat", std::vector<unsigned char>(30604, '2'));
    auto boards = EmptySet();
    LoadBoards(*boards);
    EXPECT_EQ(boards->Board(1).Cells[0][0].Char, '2');
}

TEST(LoadBoards, ADirectoryOfThatNameCountsAsNoFile)
{
    ScopedWorkDir dir;
    std::filesystem::create_directory("Plansze.dat");
    auto boards = EmptySet();
    EXPECT_NO_THROW(LoadBoards(*boards));
}

TEST(LoadBoards, AReadOnlyFileLoads)
{
    ScopedWorkDir dir;
    WriteBytes("Plansze.dat", std::vector<unsigned char>(30604, '5'));
    std::filesystem::permissions("Plansze.dat", std::filesystem::perms::owner_read);
    auto boards = EmptySet();
    ASSERT_NO_THROW(LoadBoards(*boards));
    EXPECT_EQ(boards->Board(37).Cells[3][3].Char, '5');
}

TEST(LoadBoards, AFileOnAReadOnlyMediumLoads)
{
    ScopedWorkDir dir;
    std::filesystem::create_directory("medium");
    // Written before the mount, since nothing can be created in the directory once it is
    // read-only.
    WriteBytes("medium/Plansze.dat", std::vector<unsigned char>(30604, '6'));
    // A read-only bind mount is a read-only medium even for root; without the right to mount,
    // the read-only file above already shows the open asks for no write access.
    if (::mount("medium", "medium", nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot mount here";
    ::mount(nullptr, "medium", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    // Entered after the mount: a working directory taken earlier would still be the directory
    // beneath it.
    std::filesystem::current_path("medium");
    auto boards = EmptySet();
    EXPECT_NO_THROW(LoadBoards(*boards));
    // Left before the unmount, which fails while a process has its working directory there.
    std::filesystem::current_path("..");
    ::umount("medium");
    EXPECT_EQ(boards->Board(1).Cells[0][0].Char, '6');
}

} // namespace
} // namespace obrotki
