// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of a board set (boardtool check, the editor): each broken on a small fixture, and the set rules
// broken on the real set.
#include "boards/BoardCheck.h"
#include "boards/BoardText.h"
#include "core/Junctions.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace obrotki::boards {
namespace {

// Feeds altered boards to the board checker and compares what it reports with what the change
// should break. Single-board cases start from Colourful, change some cells, switch junctions on
// and go through MeasureBoard to CheckBoard. Set cases change a fresh copy of the real set, while
// list cases pick boards out of it for CheckSetRules. Each table entry carries its input and the
// expected outcome, so a new case of these kinds needs just a new entry.
constexpr int kShuffles = 1000;
constexpr int kQuickShuffles = 100; // enough to measure how hard a board is, not how often it is solved

// A colourful board: inside the frame of stones every 2 x 2 block holds four different codes.
TBoard Colourful()
{
    TBoard board{};
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            const bool frame = row == 0 || col == 0 || row == kBoardSize - 1 || col == kBoardSize - 1;
            // Within a block the sums differ by 0, 1, 3 and 4, which stay distinct modulo 9. The
            // block at (1, 1) holds '5' and '6' above '8' and '9'.
            board.Cells[row][col] = {1, static_cast<char>(frame ? '0' : '1' + (row * 3 + col) % 9)};
        }
    return board;
}

void Set(TBoard& board, int row, int col, char ch)
{
    // A '.' becomes a cell of length 0, with no character; whatever else is passed is stored as a
    // single character, valid or not, so that bad cells can be made.
    board.Cells[row][col] = ch == '.' ? TCell{0, 0} : TCell{1, ch};
}

// One change to the Colourful board. Active lists junction numbers counted from 1, while the
// board's flags are indexed from 0.
struct BoardCase {
    const char* Name;
    std::function<void(TBoard&)> Change;
    std::vector<int> Active;
    std::optional<Rule> Broken; // none: the board keeps every rule
};

class BoardRules : public testing::TestWithParam<BoardCase> {};

TEST_P(BoardRules, AreReportedExactlyWhenBroken)
{
    TBoard board = Colourful();
    GetParam().Change(board);
    for (const int n : GetParam().Active)
        board.Junctions[n - 1] = 1;
    const auto violations = CheckBoard(board, 7, MeasureBoard(board, kShuffles));
    if (!GetParam().Broken) {
        // These failures are not fatal, so each unexpected violation is printed before the test
        // ends.
        for (const auto& v : violations)
            ADD_FAILURE() << v.Text;
        return;
    }
    // Exactly one violation is allowed, so a fixture must not break a second rule by accident. The
    // assertion also guards the indexing below.
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].Kind, *GetParam().Broken) << violations[0].Text;
    EXPECT_EQ(violations[0].Board, 7);
}

// What a rule names besides the board, for a reader that words it itself.
TEST(BoardRules, NameTheCellAndTheJunction)
{
    TBoard board = Colourful();
    for (const int n : {1, 19, 20, 21, 28})
        board.Junctions[n - 1] = 1;
    Set(board, 6, 3, 'x');
    // The block is filled after the 'x' is placed, so it must not cover cell (6, 3), or the bad
    // cell would be gone.
    for (const CellPos p : JunctionBlock(28))
        Set(board, p.Row, p.Col, '4');
    const auto violations = CheckBoard(board, 3, MeasureBoard(board, kQuickShuffles));
    // The checks below go by index, so they also fix the order: the bad cell comes before the
    // junction.
    ASSERT_EQ(violations.size(), 2u);
    EXPECT_EQ(violations[0].Kind, Rule::BadCell);
    EXPECT_EQ(std::pair(violations[0].Row, violations[0].Col), std::pair(6, 3));
    EXPECT_EQ(violations[1].Kind, Rule::InvisibleTurn);
    EXPECT_EQ(violations[1].Junction, 28);
}

const auto kNoChange = [](TBoard&) {};

// StarAndEmptyBothMove and StarAndEmptyWhereNothingMoves form a pair: the same two kinds of hole
// break the rule just where active junctions move them. In DiagonalPairsAlike the block reads 1 2
// above 2 1, which looks the same after a half turn. The last argument makes Name the test's name,
// so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Fixtures, BoardRules, testing::Values(
    BoardCase{"ColourfulBoardKeepsEveryRule", kNoChange, {1, 10, 28}, std::nullopt},
    BoardCase{"LetterInTheFrame", [](TBoard& b) { Set(b, 0, 5, 'A'); }, {1}, Rule::BadCell},
    BoardCase{"CellLongerThanOneCharacter", [](TBoard& b) { b.Cells[5][5] = {2, '5'}; }, {1}, Rule::BadCell},
    BoardCase{"StarAndEmptyBothMove",
              [](TBoard& b) { Set(b, 1, 1, '*'); Set(b, 3, 3, '.'); }, {1, 19}, Rule::MixedHoles},
    BoardCase{"StarAndEmptyWhereNothingMoves",
              [](TBoard& b) { Set(b, 6, 6, '*'); Set(b, 7, 7, '.'); }, {1}, std::nullopt},
    BoardCase{"FourAlikeCells",
              [](TBoard& b) { for (const CellPos p : JunctionBlock(1)) Set(b, p.Row, p.Col, '7'); },
              {1, 19, 20, 21, 28}, Rule::InvisibleTurn},
    BoardCase{"FourBlankCells",
              [](TBoard& b) { Set(b, 1, 1, '*'); Set(b, 1, 2, '*'); Set(b, 2, 2, '*'); Set(b, 2, 1, '*'); },
              {1, 19, 20, 21, 28}, Rule::BlankTurn},
    BoardCase{"DiagonalPairsAlike",
              [](TBoard& b) { Set(b, 1, 1, '1'); Set(b, 1, 2, '2'); Set(b, 2, 2, '1'); Set(b, 2, 1, '2'); },
              {1}, Rule::InvisibleTurn},
    BoardCase{"DiagonalHolesAndAlikeCells",
              [](TBoard& b) { Set(b, 1, 1, '.'); Set(b, 1, 2, '2'); Set(b, 2, 2, '.'); Set(b, 2, 1, '2'); },
              {1}, Rule::InvisibleTurn},
    BoardCase{"NoActiveJunction", kNoChange, {}, Rule::NoJunction},
    // A single red cell among green ones, shared by two junctions: six random turns often
    // bring it home.
    BoardCase{"OneOddCellOftenReturns",
              [](TBoard& b) {
                  for (int r = 1; r <= 9; ++r)
                      for (int c = 1; c <= 9; ++c)
                          Set(b, r, c, '1');
                  // The odd cell lies in both blocks, so neither junction turns four alike cells,
                  // and the invisible turn rule stays out of this case.
                  Set(b, 1, 2, '2');
              },
              {1, 2}, Rule::ScrambleSolves}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(BoardRules, ShuffleTurnsEveryActiveJunctionTheHighestToo)
{
    TBoard board = Colourful();
    board.Junctions[0] = board.Junctions[63] = 1;
    bool highestTurned = false;
    // One shuffle may leave cell (9, 9) as it was, by passing over junction 64 or by bringing the
    // same code back. Up to twenty seeds are tried, and the first change ends the search.
    for (std::uint32_t seed = 1; seed <= 20 && !highestTurned; ++seed)
        highestTurned = !(ShuffledBoard(board, seed).Cells[9][9] == board.Cells[9][9]);
    EXPECT_TRUE(highestTurned);
}

// Parses the source text anew on each call and returns the set by value, so a test can change its
// copy without touching another's.
BoardSet RealSet() { return ParseBoardText(ReadTextFile(OBROTKI_BOARDS_SOURCE)).Set; }

bool Reports(const CheckResult& result, Rule rule)
{
    for (const auto& v : result.Violations)
        if (v.Kind == rule)
            return true;
    return false;
}

TEST(SetRules, TheRealSetKeepsThemAll)
{
    // Runs with the default options, unlike the other set tests, which lower the number of
    // shuffles.
    const CheckResult result = CheckBoardSet(RealSet());
    for (const auto& v : result.Violations)
        ADD_FAILURE() << "board " << v.Board << ": " << v.Text;
}

void KeepJunctions(TBoard& board, int keep)
{
    // The count goes down only at flags that are set. With keep = 19 the first nineteen see 19
    // down to 1 and stay; the twentieth sees 0 and is cleared, as are those after it. A board with
    // fewer flags is left alone.
    for (auto& flag : board.Junctions)
        if (flag != 0 && keep-- <= 0)
            flag = 0;
}

struct SetCase {
    const char* Name;
    std::function<void(BoardSet&)> Change;
    Rule Broken;
};

class SetRuleBroken : public testing::TestWithParam<SetCase> {};

TEST_P(SetRuleBroken, IsReported)
{
    BoardSet set = RealSet();
    GetParam().Change(set);
    CheckOptions options;
    options.Shuffles = kQuickShuffles;
    // Other violations are allowed here, since one change to the set may break several rules at
    // once.
    EXPECT_TRUE(Reports(CheckBoardSet(set, options), GetParam().Broken));
}

INSTANTIATE_TEST_SUITE_P(RealSetChanged, SetRuleBroken, testing::Values(
    SetCase{"FirstBoardWithThreeJunctions", [](BoardSet& s) { std::swap(s.Board(1), s.Board(20)); },
            Rule::FirstBoardTooHard},
    SetCase{"LateBoardWithNineteenJunctions", [](BoardSet& s) { KeepJunctions(s.Board(95), 19); },
            Rule::LastBoardsTooEasy},
    SetCase{"HardBoardBeforeAnEasyOne", [](BoardSet& s) { std::swap(s.Board(50), s.Board(30)); },
            Rule::DifficultyFalls},
    SetCase{"BoardRepeated", [](BoardSet& s) { s.Board(61) = s.Board(60); }, Rule::DuplicateBoard},
    SetCase{"NoStoneAnywhere",
            [](BoardSet& s) {
                // With each '0' turned into '9' no board shows a stone, which leaves that tile
                // without a use.
                for (TBoard& board : s.Boards)
                    for (auto& row : board.Cells)
                        for (TCell& cell : row)
                            if (cell.Length == 1 && cell.Char == '0')
                                cell.Char = '9';
            },
            Rule::TileUnused}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// A player's list of boards is shorter than the game's set; board numbers keep their place in
// the ramp, so only a list that reaches board 91 has last boards to check.
struct ListCase {
    const char* Name;
    std::vector<int> FromRealSet; // the real set's boards, in the list's order
    std::vector<Violation> Expected; // kind, board and the other board named
};

// Board numbers in the expected violations are positions in the list, not numbers in the real set.
// For {1, 50, 30} the fault is at board 3, which is real board 30, and the other board is 2, which
// is real board 50.
class ShortList : public testing::TestWithParam<ListCase> {};

TEST_P(ShortList, KeepsTheRampAndDistinctBoards)
{
    const BoardSet set = RealSet();
    std::vector<TBoard> boards;
    std::vector<BoardFigures> figures;
    for (const int n : GetParam().FromRealSet) {
        // Both vectors grow together, so figures[i] belongs to boards[i].
        boards.push_back(set.Board(n));
        figures.push_back(MeasureBoard(set.Board(n), kQuickShuffles));
    }
    const auto violations = CheckSetRules(boards, figures);
    // Fatal on a mismatch, since the loop indexes the expected list by the violations' count.
    ASSERT_EQ(violations.size(), GetParam().Expected.size());
    for (std::size_t i = 0; i < violations.size(); ++i) {
        EXPECT_EQ(violations[i].Kind, GetParam().Expected[i].Kind) << violations[i].Text;
        EXPECT_EQ(violations[i].Board, GetParam().Expected[i].Board) << violations[i].Text;
        EXPECT_EQ(violations[i].OtherBoard, GetParam().Expected[i].OtherBoard) << violations[i].Text;
    }
}

INSTANTIATE_TEST_SUITE_P(RealBoards, ShortList, testing::Values(
    ListCase{"OneEasyBoard", {1}, {}},
    ListCase{"RampRisingGently", {1, 2, 3, 4}, {}},
    ListCase{"HardBoardFirst", {20, 21}, {{Rule::FirstBoardTooHard, 1, ""}}},
    ListCase{"BoardRepeated", {1, 2, 2}, {{Rule::DuplicateBoard, 3, "", -1, -1, 0, 2}}},
    ListCase{"HardBoardBeforeAnEasyOne", {1, 50, 30},
             {{Rule::DifficultyFalls, 3, "", -1, -1, 0, 2}}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(SetRules, AreLeftOutForTestSets)
{
    BoardSet set = RealSet();
    // The swap moves two whole boards and alters neither, so with the set rules off the check must
    // still pass.
    std::swap(set.Board(1), set.Board(100));
    CheckOptions options;
    options.SetRules = false;
    options.Shuffles = kQuickShuffles;
    EXPECT_TRUE(CheckBoardSet(set, options).Passed());
}

} // namespace
} // namespace obrotki::boards
