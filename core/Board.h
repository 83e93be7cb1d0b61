// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board record and the board file. A board is 11 x 11 cells, each a length-prefixed string
// of at most one character, followed by 64 junction flags: 306 bytes, identical in memory and
// in the file. Every member is a single byte, so the struct layout is the byte layout.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace obrotki {

constexpr int kBoardSize = 11;     // rows and columns 0 ... 10
constexpr int kJunctionCount = 64; // junctions 1 ... 64 on the 8 x 8 inner corners
constexpr int kBoardCount = 100;   // boards 1 ... 100
constexpr int kStartBoard = 37;    // the board shown unscrambled at start-up

struct TCell {
    std::uint8_t Length; // 0 or 1
    char Char;           // meaningful only when Length is 1

    std::string Text() const { return Length == 0 ? std::string() : std::string(1, Char); }
    bool IsEmptyLooking() const { return Length == 0 || Char == '*'; }
    friend bool operator==(const TCell& a, const TCell& b)
    {
        return a.Length == b.Length && (a.Length == 0 || a.Char == b.Char);
    }
};

struct TBoard {
    TCell Cells[kBoardSize][kBoardSize];
    std::uint8_t Junctions[kJunctionCount]; // junction n at index n - 1; nonzero = active

    bool JunctionActive(int n) const { return Junctions[n - 1] != 0; }

    // Boards are equal when they look and play alike: cells as TCell compares them, and the same
    // junctions active (any nonzero flag byte means active, so the bytes themselves may differ).
    friend bool operator==(const TBoard& a, const TBoard& b);
};

// Whether the two boards' cells are equal (the junction flags are not compared).
bool SameCells(const TBoard& a, const TBoard& b);

struct BoardSet {
    std::uint8_t Leading[4]; // never read
    TBoard Boards[kBoardCount];

    const TBoard& Board(int n) const { return Boards[n - 1]; }
    TBoard& Board(int n) { return Boards[n - 1]; }
};

static_assert(sizeof(TCell) == 2);
static_assert(sizeof(TBoard) == 306);
static_assert(offsetof(TBoard, Junctions) == 242);
static_assert(sizeof(BoardSet) == 30604);
static_assert(offsetof(BoardSet, Boards) == 4);

inline constexpr const char* kBoardFileName = "Plansze.dat";

// Fills `boards` from the board file in the working directory; leaves it untouched when the
// file is absent. The file is only read, so it is opened read-only.
void LoadBoards(BoardSet& boards);

} // namespace obrotki
