// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules a board set must keep to be playable and fair, and the per-board figures that show
// how hard each board is.

#include "core/Board.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace obrotki::boards {

enum class Rule {
    // Rules of a single board.
    BadCell,         // a cell is neither "0" ... "9", "*" nor empty
    MixedHoles,      // the moving area holds both "*" and empty cells, which look alike
    BlankTurn,       // an active junction's block holds blank cells only ("*" or empty)
    InvisibleTurn,   // an active junction's block looks the same after a quarter or a half turn
    NoJunction,      // the board has no active junction
    ScrambleSolves,  // too many seeded shuffles leave the board solved
    // Rules of the whole set.
    FirstBoardTooHard,  // board 1 has more than two active junctions
    LastBoardsTooEasy,  // one of the last ten boards has fewer than 20 active junctions
    DifficultyFalls,    // a board's difficulty figure falls too far below its predecessor's
    DuplicateBoard,     // two boards have the same cells
    TileUnused,         // one of the ten tiles appears on no board
};

struct Violation {
    Rule Kind;
    int Board; // 1 ... 100; 0 for a rule of the whole set
    std::string Text;
    // What the rule names besides the board, for a reader that words it itself: the cell
    // (BadCell), the junction (BlankTurn, InvisibleTurn) or the earlier board (DuplicateBoard,
    // DifficultyFalls); -1 or 0 where it names none.
    int Row = -1;
    int Col = -1;
    int Junction = 0;
    int OtherBoard = 0;
};

struct BoardFigures {
    int Active = 0;         // active junctions
    int Overlapping = 0;    // active junctions whose block shares a cell with another active block
    int Colours = 0;        // distinct tiles ("0" ... "9") in the cells the active junctions move
    double SolvedShare = 0; // share of the seeded shuffles that leave the board solved
    double Misplaced = 0;   // mean number of cells a seeded shuffle leaves unlike the target
    double Difficulty = 0;
};

struct CheckOptions {
    bool SetRules = true; // off for sets made for tests, which need no difficulty ramp
    int Shuffles = 1000;
};

struct CheckResult {
    std::vector<BoardFigures> Figures; // board n at index n - 1
    std::vector<Violation> Violations;
    bool Passed() const { return Violations.empty(); }
};

// Limits of the rules.
inline constexpr double kMaxSolvedShare = 0.01;
inline constexpr int kFirstBoardMaxJunctions = 2;
inline constexpr int kLastBoardsMinJunctions = 20;
inline constexpr int kLastBoardsSpan = 10;
// A board's difficulty may fall below its predecessor's by this share of it, or by
// kDifficultyFallFloor when that is more, for small figures.
inline constexpr double kDifficultyFallShare = 0.1;
inline constexpr double kDifficultyFallFloor = 1.5;

// The figures of one board over `shuffles` shuffles seeded 1 ... shuffles.
BoardFigures MeasureBoard(const TBoard& board, int shuffles);
std::vector<Violation> CheckBoard(const TBoard& board, int number, const BoardFigures& figures);
CheckResult CheckBoardSet(const BoardSet& set, const CheckOptions& options = {});
// The rules that compare the boards of a list of 1 ... 100 boards (board n at index n - 1,
// `figures` alike): the ramp of junctions and difficulty, and boards alike. The last ten boards
// are boards 91 ... 100, of which a shorter list has fewer or none. CheckBoardSet checks these
// and that the set uses every tile.
std::vector<Violation> CheckSetRules(std::span<const TBoard> boards, const std::vector<BoardFigures>& figures);

// The game's shuffle of the board's active junctions with a generator seeded from `seed`:
// 3 x count counter-clockwise turns, each of a junction drawn uniformly from all active ones.
TBoard ShuffledBoard(const TBoard& board, std::uint32_t seed);

// One line per board and one per violation; `titles` may be empty.
std::string FormatReport(const CheckResult& result, const std::vector<std::string>& titles);

} // namespace obrotki::boards
