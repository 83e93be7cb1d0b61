// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardCheck.h"

#include "core/Junctions.h"
#include "core/Random.h"
#include "core/Turns.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace obrotki::boards {

namespace {

// Measures puzzle boards and lists every rule they break, without stopping at the first.
// CheckBoardSet drives it: for each board MeasureBoard takes the figures, partly from seeded
// shuffles, and CheckBoard judges the cells, the junctions and those figures. When the set rules
// are wanted, CheckSetRules then compares the boards with each other, which needs the figures of
// all of them in board order. Board numbers start at 1 while the lists start at 0, so board n has
// its figures at n - 1. FormatReport turns the collected result into text.
constexpr int kCodeCount = 10;
constexpr int kHoleLook = -1;
constexpr int kBadLookBase = 1000; // looks of invalid cells, apart from every valid one
constexpr int kByteValues = 256;

using Area = std::array<std::array<bool, kBoardSize>, kBoardSize>;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// In an empty cell the character is ignored, so whatever byte is left there does not make the cell
// invalid.
bool IsValidCell(const TCell& cell)
{
    return cell.Length == 0 || (cell.Length == 1 && (IsDigit(cell.Char) || cell.Char == '*'));
}

// What a player sees in a cell: a tile code, a hole ("*" and empty look alike), or for an
// invalid cell a value of its own.
int Look(const TCell& cell)
{
    // Length and character both go into the value, so two invalid cells look alike only when both
    // match. Length 2 with 'A' (65) gives 1000 + 2 * 256 + 65 = 1577, far from the codes 0 to 9
    // and the hole's -1.
    if (!IsValidCell(cell))
        return kBadLookBase + cell.Length * kByteValues + static_cast<unsigned char>(cell.Char);
    if (cell.IsEmptyLooking())
        return kHoleLook;
    // Invalid cells and holes have returned by now, so the character is a digit and '7' gives 7.
    return cell.Char - '0';
}

// The looks keep the order of JunctionBlock. CheckTurnsVisible unpacks them clockwise from the top
// left, so the two orders must agree.
std::array<int, 4> BlockLooks(const TBoard& board, int n)
{
    std::array<int, 4> looks{};
    const auto block = JunctionBlock(n);
    for (int i = 0; i < 4; ++i)
        looks[i] = Look(board.Cells[block[i].Row][block[i].Col]);
    return looks;
}

// Marks the cells that some active junction can move; no turn reaches the others. Slots are
// counted from 1 to Count, and a cell shared by two blocks is simply marked twice.
Area MovingArea(const TBoard& board)
{
    Area area{};
    const auto active = FindActiveJunctions(board);
    for (int slot = 1; slot <= active.Count; ++slot)
        for (const CellPos pos : JunctionBlock(active.Slots[slot]))
            area[pos.Row][pos.Col] = true;
    return area;
}

// Blocks are two cells wide and high, so they share a cell when their corners are at most one row
// and one column apart. Corners (2, 3) and (3, 4) share one cell; (2, 3) and (2, 5) share none. A
// junction overlaps itself by this test, so the caller must leave that pair out.
bool BlocksOverlap(int a, int b)
{
    const CellPos p = JunctionCorner(a);
    const CellPos q = JunctionCorner(b);
    return std::abs(p.Row - q.Row) <= 1 && std::abs(p.Col - q.Col) <= 1;
}

// Counts junctions, not pairs: in a chain where A meets B and B meets C, the result is 3.
int CountOverlapping(const TActiveJunctions& active)
{
    int overlapping = 0;
    for (int i = 1; i <= active.Count; ++i)
        for (int j = 1; j <= active.Count; ++j)
            if (i != j && BlocksOverlap(active.Slots[i], active.Slots[j])) {
                ++overlapping;
                // One neighbour is enough. Going on would count this junction again for each
                // further one.
                break;
            }
    return overlapping;
}

// Counts distinct digits within the given area only; holes and tiles that cannot move add nothing.
int CountColours(const TBoard& board, const Area& area)
{
    std::bitset<kCodeCount> codes;
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            const TCell& cell = board.Cells[row][col];
            if (area[row][col] && cell.Length == 1 && IsDigit(cell.Char))
                codes.set(cell.Char - '0');
        }
    return static_cast<int>(codes.count());
}

// Compares the cells with their own equality rather than by Look. A result of 0 is what
// MeasureBoard takes as solved.
int CountUnlike(const TBoard& a, const TBoard& b)
{
    int unlike = 0;
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
            unlike += a.Cells[row][col] == b.Cells[row][col] ? 0 : 1;
    return unlike;
}

std::string CellName(int row, int col)
{
    return "cell (" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

// Covers the whole board, including cells that no junction moves, and reports each bad cell
// separately with its position.
void CheckCells(const TBoard& board, int number, std::vector<Violation>& out)
{
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col)
            if (!IsValidCell(board.Cells[row][col])) {
                Violation found{Rule::BadCell, number,
                                CellName(row, col) + " is neither \"0\" ... \"9\", \"*\" nor empty"};
                found.Row = row;
                found.Col = col;
                out.push_back(found);
            }
}

// Gives at most one violation for a board. Outside the moving area both kinds of hole may appear
// together, because those cells stay where they are.
void CheckHoles(const TBoard& board, int number, std::vector<Violation>& out)
{
    const Area area = MovingArea(board);
    bool star = false;
    bool empty = false;
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            const TCell& cell = board.Cells[row][col];
            if (!area[row][col])
                continue;
            empty = empty || cell.Length == 0;
            // The length is tested as well, because an empty cell may still carry a '*' in its
            // character.
            star = star || (cell.Length == 1 && cell.Char == '*');
        }
    if (star && empty)
        out.push_back({Rule::MixedHoles, number,
                       "the moving area mixes \"*\" and empty cells, which look alike but differ"});
}

// Works on looks, so "*" and empty count as the same hole. Each active junction gets at most one
// violation, the first that fits.
void CheckTurnsVisible(const TBoard& board, int number, std::vector<Violation>& out)
{
    const auto active = FindActiveJunctions(board);
    for (int slot = 1; slot <= active.Count; ++slot) {
        const int n = active.Slots[slot];
        const auto [tl, tr, br, bl] = BlockLooks(board, n);
        const std::string junction = "junction " + std::to_string(n);
        std::optional<Violation> found;
        // The order of the tests matters: four holes are also four equal looks, and four equal
        // looks also pass the half-turn test. The narrowest case therefore comes first.
        if (tl == kHoleLook && tr == kHoleLook && br == kHoleLook && bl == kHoleLook)
            found = Violation{Rule::BlankTurn, number, junction + ": turns blank cells only"};
        else if (tl == tr && tr == br && br == bl)
            found = Violation{Rule::InvisibleTurn, number, junction + ": a quarter turn shows no change"};
        else if (tl == br && tr == bl)
            found = Violation{Rule::InvisibleTurn, number, junction + ": a half turn shows no change"};
        if (found) {
            found->Junction = n;
            out.push_back(*found);
        }
    }
}

// Judges the figures it is given and shuffles nothing itself. Without an active junction the
// solved share is not looked at, and a share exactly at the limit passes.
void CheckScramble(int number, const BoardFigures& figures, std::vector<Violation>& out)
{
    if (figures.Active == 0)
        out.push_back({Rule::NoJunction, number, "no active junction"});
    else if (figures.SolvedShare > kMaxSolvedShare) {
        char text[96];
        std::snprintf(text, sizeof text, "%.1f%% of the seeded shuffles leave it solved",
                      100.0 * figures.SolvedShare);
        out.push_back({Rule::ScrambleSolves, number, text});
    }
}

// Needs at least one board, since it reads the front of the list; CheckSetRules returns early for
// an empty one. The limits are also written out in the message texts, which must follow the
// constants.
void CheckJunctionRamp(const std::vector<BoardFigures>& figures, std::vector<Violation>& out)
{
    if (figures.front().Active > kFirstBoardMaxJunctions)
        out.push_back({Rule::FirstBoardTooHard, 1,
                       std::to_string(figures.front().Active) + " active junctions; board 1 has at most 2"});
    const int count = static_cast<int>(figures.size());
    // The span is counted from the full set's size, not from the list's. With 100 boards and a
    // span of ten it starts at 91, so a list of 95 has boards 91 to 95 checked and a list of 50
    // has none.
    for (int number = kBoardCount - kLastBoardsSpan + 1; number <= count; ++number)
        if (figures[number - 1].Active < kLastBoardsMinJunctions)
            out.push_back({Rule::LastBoardsTooEasy, number,
                           std::to_string(figures[number - 1].Active)
                               + " active junctions; each of the last ten boards has at least 20"});
}

// Compares each board only with the one just before it, so a slow decline over many boards passes
// as long as each step is small.
void CheckDifficultyRamp(const std::vector<BoardFigures>& figures, std::vector<Violation>& out)
{
    for (int number = 2; number <= static_cast<int>(figures.size()); ++number) {
        const double before = figures[number - 2].Difficulty;
        const double now = figures[number - 1].Difficulty;
        // The larger allowance wins, so small differences between easy boards are not reported. If
        // the floor were 2 and the share 0.1, a board after one of 50 could fall by 5, but after
        // one of 10 by 2 rather than 1.
        const double allowed = std::max(kDifficultyFallFloor, kDifficultyFallShare * before);
        if (now < before - allowed) {
            char text[128];
            std::snprintf(text, sizeof text, "difficulty %.1f falls more than %.1f below board %d's %.1f",
                          now, allowed, number - 1, before);
            Violation found{Rule::DifficultyFalls, number, text};
            found.OtherBoard = number - 1;
            out.push_back(found);
        }
    }
}

// Looks at each pair once and blames the later board. Three equal boards give three violations: 2
// as 1, 3 as 1 and 3 as 2.
void CheckDistinct(std::span<const TBoard> boards, std::vector<Violation>& out)
{
    const int count = static_cast<int>(boards.size());
    for (int a = 1; a <= count; ++a)
        for (int b = a + 1; b <= count; ++b)
            if (SameCells(boards[a - 1], boards[b - 1])) {
                Violation found{Rule::DuplicateBoard, b, "the same cells as board " + std::to_string(a)};
                found.OtherBoard = a;
                out.push_back(found);
            }
}

// Tiles count wherever they lie, in the moving area or not. Board number 0 marks a violation of
// the whole set, which FormatReport prints as "set".
void CheckTilesUsed(const BoardSet& set, std::vector<Violation>& out)
{
    std::bitset<kCodeCount> used;
    for (const TBoard& board : set.Boards)
        for (const auto& row : board.Cells)
            for (const TCell& cell : row)
                if (cell.Length == 1 && IsDigit(cell.Char))
                    used.set(cell.Char - '0');
    for (int code = 0; code < kCodeCount; ++code)
        if (!used.test(code))
            out.push_back({Rule::TileUnused, 0, "tile \"" + std::to_string(code) + "\" appears on no board"});
}

// The column widths match the heading in FormatReport and must change with it. The title is added
// outside the fixed buffer, so its length does not matter.
std::string FormatFigures(int number, const BoardFigures& f, const std::string& title)
{
    char line[160];
    std::snprintf(line, sizeof line, "%5d %9d %11d %7d %6.1f%% %9.1f %10.1f  ", number, f.Active,
                  f.Overlapping, f.Colours, 100.0 * f.SolvedShare, f.Misplaced, f.Difficulty);
    return line + title;
}

} // namespace

// Works on a copy and leaves the given board as it is. The active junctions are found on the
// unshuffled board.
TBoard ShuffledBoard(const TBoard& board, std::uint32_t seed)
{
    TBoard shuffled = board;
    Shuffle(shuffled, FindActiveJunctions(board), seed);
    return shuffled;
}

BoardFigures MeasureBoard(const TBoard& board, int shuffles)
{
    BoardFigures figures;
    const auto active = FindActiveJunctions(board);
    figures.Active = active.Count;
    figures.Overlapping = CountOverlapping(active);
    figures.Colours = CountColours(board, MovingArea(board));
    // Returns before the divisions below, which need a shuffle count and an active count above
    // zero; the shuffle-based figures keep their initial values.
    if (active.Count == 0 || shuffles <= 0)
        return figures;
    int solved = 0;
    long unlike = 0;
    // The seeds are always 1 to the shuffle count, so the same board and count give the same
    // figures on each run.
    for (int seed = 1; seed <= shuffles; ++seed) {
        const int cells = CountUnlike(ShuffledBoard(board, static_cast<std::uint32_t>(seed)), board);
        solved += cells == 0 ? 1 : 0;
        unlike += cells;
    }
    figures.SolvedShare = static_cast<double>(solved) / shuffles;
    figures.Misplaced = static_cast<double>(unlike) / shuffles;
    // Cells under overlapping junctions must be routed through neighbouring blocks, and every
    // fix there disturbs a neighbour: up to twice the work of a cell an isolated junction holds.
    figures.Difficulty = figures.Misplaced * (1.0 + static_cast<double>(figures.Overlapping) / figures.Active);
    return figures;
}

// The figures must be those of the same board, as CheckScramble relies on them unseen. The number
// only labels the violations.
std::vector<Violation> CheckBoard(const TBoard& board, int number, const BoardFigures& figures)
{
    std::vector<Violation> violations;
    CheckCells(board, number, violations);
    CheckHoles(board, number, violations);
    CheckTurnsVisible(board, number, violations);
    CheckScramble(number, figures, violations);
    return violations;
}

CheckResult CheckBoardSet(const BoardSet& set, const CheckOptions& options)
{
    CheckResult result;
    for (int number = 1; number <= kBoardCount; ++number) {
        const TBoard& board = set.Board(number);
        // Stored before the check, which reads this board's figures from the back of the list.
        result.Figures.push_back(MeasureBoard(board, options.Shuffles));
        const auto found = CheckBoard(board, number, result.Figures.back());
        result.Violations.insert(result.Violations.end(), found.begin(), found.end());
    }
    // These rules need every board measured, so they come after the loop. CheckTilesUsed is called
    // apart from CheckSetRules, which takes a list of any length, while a missing tile is a matter
    // for the full set.
    if (options.SetRules) {
        const auto found = CheckSetRules(set.Boards, result.Figures);
        result.Violations.insert(result.Violations.end(), found.begin(), found.end());
        CheckTilesUsed(set, result.Violations);
    }
    return result;
}

std::vector<Violation> CheckSetRules(std::span<const TBoard> boards, const std::vector<BoardFigures>& figures)
{
    // The rules look up boards and figures by the same number, so lists of different lengths are
    // refused with an exception instead of being reported as a violation.
    if (figures.size() != boards.size())
        throw std::invalid_argument("the figures of " + std::to_string(figures.size()) + " boards for a list of "
                                    + std::to_string(boards.size()));
    std::vector<Violation> violations;
    if (boards.empty())
        return violations;
    CheckJunctionRamp(figures, violations);
    CheckDifficultyRamp(figures, violations);
    CheckDistinct(boards, violations);
    return violations;
}

std::string FormatReport(const CheckResult& result, const std::vector<std::string>& titles)
{
    std::ostringstream out;
    out << "board junctions overlapping colours  solved misplaced difficulty  title\n";
    // The list of titles may be shorter than the set; boards beyond its end get a blank title.
    for (std::size_t i = 0; i < result.Figures.size(); ++i)
        out << FormatFigures(static_cast<int>(i + 1), result.Figures[i], i < titles.size() ? titles[i] : "")
            << '\n';
    for (const Violation& v : result.Violations)
        out << (v.Board == 0 ? std::string("set") : "board " + std::to_string(v.Board)) << ": " << v.Text << '\n';
    if (result.Passed())
        out << "all rules hold\n";
    else
        out << result.Violations.size() << " rule violation(s)\n";
    return out.str();
}

} // namespace obrotki::boards
