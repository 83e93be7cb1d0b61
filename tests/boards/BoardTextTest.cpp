// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The source form and the board file: compiling, decompiling and what each token stands for.
#include "boards/BoardText.h"
#include "tests/support/TempDir.h"
#include "tools/boardtool/BoardCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace obrotki::boards {
namespace {

using test::ReadBytes;
using test::ScopedWorkDir;
using test::WriteBytes;
using Bytes = std::vector<unsigned char>;

// A board file is a leading field of 4 bytes followed by 100 boards of 306 bytes: 4 + 100 * 306 =
// 30604. Because these are plain numbers, the tests also notice a change of layout that code sized
// from its own structures would follow silently.
constexpr std::size_t kFileSize = 30604;
constexpr std::size_t kBoardSize = 306;
// The 11 x 11 cells come first, two bytes to a cell (length, then character): 121 * 2 = 242. The
// 64 junction flags, one byte each, fill the rest: 242 + 64 = 306.
constexpr std::size_t kJunctionOffset = 242;

// Runs the board tool inside the test process and returns its exit code. The tool's normal output
// is dropped; its error text is handed over when `errors` is given, so a test can look for the
// reason of a failure.
int RunTool(const std::vector<std::string>& args, std::string* errors = nullptr)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = boardtool::RunBoardTool(args, out, err);
    if (errors)
        *errors = err.str();
    return code;
}

// Boards are numbered from 1. Board 1 starts at byte 4, right after the leading field; board 37 at
// 4 + 306 * 36 = 11020; board 100 at 30298, which leaves exactly its 306 bytes up to the end of
// the file.
std::size_t BoardOffset(int number) { return 4 + kBoardSize * (number - 1); }

// Every board of the real set through compile, decompile and compile again.
TEST(BoardText, RealSetCompilesToAFullFileThatDecompilesByteExact)
{
    ScopedWorkDir dir;
    ASSERT_EQ(RunTool({"compile", OBROTKI_BOARDS_SOURCE, "Plansze.dat"}), boardtool::kExitOk);
    const Bytes compiled = ReadBytes("Plansze.dat");
    ASSERT_EQ(compiled.size(), kFileSize);
    // The source gives no leading field of its own here, so the compiled one must be four zero
    // bytes.
    EXPECT_EQ(Bytes(compiled.begin(), compiled.begin() + 4), Bytes(4, 0)) << "leading field";

    // The text in between may differ from the original source in its comments and titles, so the
    // comparison is between the two compiled files, not between the two texts.
    ASSERT_EQ(RunTool({"decompile", "Plansze.dat", "again.txt"}), boardtool::kExitOk);
    ASSERT_EQ(RunTool({"compile", "again.txt", "again.dat"}), boardtool::kExitOk);
    EXPECT_EQ(ReadBytes("again.dat"), compiled);
}

// The seed is fixed by the caller, so a failing round trip fails again with the same bytes.
Bytes RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 engine(seed);
    // The standard allows no character type as the result of this distribution, hence the int and
    // the cast below.
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<unsigned char>(byte(engine));
    return bytes;
}

// Bytes the source form spells with escapes: odd cells, odd flags, a leading field.
Bytes OddValues()
{
    Bytes bytes(kFileSize, 0);
    bytes[0] = 0xFF;
    bytes[3] = 0x01;
    // Any board but the first would do as well: a board in the middle also shows that the escapes
    // end up at the right offset.
    const std::size_t board = BoardOffset(37);
    bytes[board + 0] = 0;       // empty cell with a stray character byte
    bytes[board + 1] = 'Q';
    bytes[board + 2] = 1;       // a character that is no cell value
    bytes[board + 3] = '.';
    bytes[board + 4] = 2;       // a length above 1
    bytes[board + 5] = '5';
    bytes[board + 6] = 1;
    bytes[board + 7] = '{';
    // A flag has two plain tokens, '.' for 0 and '+' for 1. The values 255 and 2, in the first and
    // the last flag of the board, therefore need escapes.
    bytes[board + kJunctionOffset] = 255;
    bytes[board + kJunctionOffset + 63] = 2;
    return bytes;
}

// Name becomes part of the test's name, where googletest accepts letters and digits but no spaces
// or dashes.
struct RoundTripCase {
    const char* Name;
    Bytes File;
};

class BoardFileRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(BoardFileRoundTrip, DecompileThenCompileGivesTheSameBytes)
{
    ScopedWorkDir dir;
    WriteBytes("in.dat", GetParam().File);
    ASSERT_EQ(RunTool({"decompile", "in.dat", "source.txt"}), boardtool::kExitOk);
    ASSERT_EQ(RunTool({"compile", "source.txt", "out.dat"}), boardtool::kExitOk);
    EXPECT_EQ(ReadBytes("out.dat"), GetParam().File);
}

INSTANTIATE_TEST_SUITE_P(AnyBoardFile, BoardFileRoundTrip,
    testing::Values(RoundTripCase{"AllZero", Bytes(kFileSize, 0)},
                    RoundTripCase{"OddCellsFlagsAndLeadingField", OddValues()},
                    RoundTripCase{"RandomBytes", RandomBytes(kFileSize, 1)},
                    RoundTripCase{"RandomBytesWithATail", RandomBytes(kFileSize + 77, 2)}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(BoardText, DecompilingAShortFileFails)
{
    ScopedWorkDir dir;
    // One byte too few is the tightest case. The message has to name the size found, 30604 - 1 =
    // 30603, and no output file may be left behind.
    WriteBytes("short.dat", Bytes(kFileSize - 1, 0));
    std::string errors;
    EXPECT_EQ(RunTool({"decompile", "short.dat", "out.txt"}, &errors), boardtool::kExitError);
    EXPECT_NE(errors.find("30603"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
}

// A source of 100 empty boards with board 1 given by `rows` (11 rows, flags beside 1 ... 8).
std::string SourceWithFirstBoard(const std::vector<std::string>& rows)
{
    // Starting from the formatted empty source keeps boards 2 to 100 valid, so the parser sees a
    // complete source and the test depends on board 1 alone.
    std::string text = FormatBoardText(BoardSource{}, "");
    const auto first = text.find("board 1:");
    const auto second = text.find("board 2:");
    std::string board = "board 1: Fixture\n; tokens\n";
    for (const auto& row : rows)
        board += row + '\n';
    // Everything from the title of board 1 up to the title of board 2 is exchanged; the extra line
    // break puts back the blank line between the two boards.
    return text.replace(first, second - first, board + '\n');
}

TEST(BoardText, TokensStandForTheirBytes)
{
    const BoardSource source = ParseBoardText(SourceWithFirstBoard({
        "*.0{0141}{0000}9.....",
        "........... {FF}+......",
        "...........  ........",
        "...........  ........",
        "...........  ........",
        "...........  ........",
        "...........  ........",
        "...........  ........",
        "...........  .......+",
        "...........",
        "...........",
    }));
    const TBoard& board = source.Set.Board(1);
    // Reads a cell of the top row as (length, character). An escape holds the two bytes in hex:
    // {0141} is length 01 and character 41, an 'A'.
    const auto cell = [&](int col) { return std::pair{int(board.Cells[0][col].Length), board.Cells[0][col].Char}; };
    EXPECT_EQ(cell(0), std::pair(1, '*'));
    EXPECT_EQ(cell(1), std::pair(0, '\0'));
    EXPECT_EQ(cell(2), std::pair(1, '0'));
    EXPECT_EQ(cell(3), std::pair(1, 'A'));
    EXPECT_EQ(cell(4), std::pair(0, '\0'));
    EXPECT_EQ(cell(5), std::pair(1, '9'));
    // Flags count from 0 along rows 1 to 8, eight to a row. {FF} is the first flag of row 1, index
    // 0; the '+' ending row 8 is index 7 * 8 + 7 = 63.
    EXPECT_EQ(board.Junctions[0], 255);
    EXPECT_EQ(board.Junctions[1], 1);
    EXPECT_EQ(board.Junctions[63], 1);
    EXPECT_EQ(source.Titles[0], "Fixture");
    EXPECT_EQ(source.Notes[0], "tokens");
}

struct BrokenSource {
    const char* Name;
    std::string From; // replaced once in a valid source ...
    std::string To;   // ... by this
    int LineOffset;   // the reported line, counted from the line where `From` starts
    std::string Message;
};

// Each case damages one place of a valid source, so the error reported can come from that place
// alone.
class BrokenSourceText : public testing::TestWithParam<BrokenSource> {};

TEST_P(BrokenSourceText, IsRejectedWithItsLine)
{
    std::string text = FormatBoardText(BoardSource{}, "");
    // The first match is the one replaced. A pattern such as "board 5:" fixes the board, while the
    // bare row in UnknownFlag hits the first row with flags in the text.
    const auto at = text.find(GetParam().From);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().From.size(), GetParam().To);
    // Lines count from 1, and the line breaks before `From` give the line it starts on. In
    // ShortLeadingField `From` begins with a line break, which still belongs to the line before,
    // so the bad line is one further on: offset 1.
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    try {
        ParseBoardText(text);
        FAIL() << "accepted";
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Message), std::string::npos) << e.what();
        EXPECT_EQ(e.Line(), line + GetParam().LineOffset);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenSourceText, testing::Values(
    BrokenSource{"ShortRow", "board 5:\n;\n...........", "board 5:\n;\n..........", 2, "10 cells, not 11"},
    BrokenSource{"LongRow", "board 5:\n;\n...........", "board 5:\n;\n............", 2, "more than 11 cells"},
    BrokenSource{"UnknownCell", "board 5:\n;\n...........", "board 5:\n;\n.....x.....", 2, "unknown cell token 'x'"},
    BrokenSource{"BadEscape", "board 5:\n;\n...........", "board 5:\n;\n.{01G1}.........", 2, "not a hex digit"},
    BrokenSource{"MissingFlags", "board 5:\n;\n...........\n...........  ........",
                 "board 5:\n;\n...........\n...........", 3, "needs its cells and its 8 junction flags"},
    BrokenSource{"FlagsOnTheFrameRow", "board 5:\n;\n...........", "board 5:\n;\n...........  ........", 2,
                 "holds cells only"},
    BrokenSource{"UnknownFlag", "...........  ........", "...........  ...x....", 0, "unknown junction token 'x'"},
    BrokenSource{"MissingNote", "board 5:\n;\n", "board 5:\n", 1, "note line"},
    BrokenSource{"BoardsOutOfOrder", "board 5:", "board 6:", 0, "expected board 5"},
    BrokenSource{"ShortLeadingField", "\nboard 1:", "\nleading 00 00 00\nboard 1:", 1, "exactly 4 bytes"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(BoardText, ASourceOfFewerThanAHundredBoardsIsRejected)
{
    std::string text = FormatBoardText(BoardSource{}, "");
    // Cutting from the line break before board 100 to the end leaves 99 complete boards, so the
    // count is all that is wrong.
    text.erase(text.find("\nboard 100:"));
    EXPECT_THROW(
        try { ParseBoardText(text); } catch (const SourceError& e) {
            // The message is checked first and the error then thrown on, because EXPECT_THROW sees
            // the type but not the text.
            EXPECT_NE(std::string(e.what()).find("99 boards, not 100"), std::string::npos) << e.what();
            throw;
        },
        SourceError);
}

} // namespace
} // namespace obrotki::boards
