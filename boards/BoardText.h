// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The readable source form of a board file and its byte image. Every byte of any board file,
// the leading field and anything after the 100 boards included, has a spelling in the source
// form, so decompiling and compiling again gives the same bytes.

#include "core/Board.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace obrotki::boards {

// A board file in memory with the names a reader gives its boards.
struct BoardSource {
    BoardSet Set{};
    std::vector<std::uint8_t> Trailing; // bytes after the 100 boards; the game never reads them
    std::array<std::string, kBoardCount> Titles;
    std::array<std::string, kBoardCount> Notes;
};

// Where in a board a source error lies: the board (1 ...; 0 for none), its cell row and cell
// column (-1 for none). A junction flag names its cell row.
struct SourcePlace {
    int Board = 0;
    int Row = -1;
    int Col = -1;
};

// What is wrong with a board set's text or file, for a reader that words it in its own language:
// the kind, and the figures and excerpts its words name, in order. EnglishText gives the words of
// the errors' what().
enum class Fault {
    // Of the text form.
    FileEndsBeforeNote,   // no note line after a board's title line
    FileEndsBeforeRow,    // fewer than 11 cell rows
    EscapeDigits,         // an escape without its digits: the digits it needs, the excerpt
    NotHexDigit,          // the escape
    NotHexByte,           // the field
    TooManyCells,         // a cell row of more than 11 cells
    UnknownCellToken,     // the token
    WrongCellCount,       // the count
    TooManyFlags,         // a junction row of more than 8 flags
    UnknownJunctionToken, // the token
    WrongFlagCount,       // the count
    RowNeedsFlags,        // the cell row
    RowHoldsCellsOnly,    // the cell row
    WrongBoardNumber,     // the number expected, the line found
    NoNoteLine,           // a title line followed by no note line
    TooManyBoards,
    BoardAfterTrailing,
    LeadingTwice,
    LeadingSize,
    TrailingTooEarly,
    NotABoardLine,        // the line found
    NotHundredBoards,     // the count
    NoBoard,
    // Of a player's set (OwnSets.h).
    BadCell,              // the board, its cell's row and column
    NoJunction,           // the board
    FileTooLarge,         // the file, the limit in KiB
    NotAFile,             // the file
    CannotRead,           // the file, the system's error number
    NoSuchSet,            // the name
    NotInFolder,          // the file
    WrongListSize,        // the most boards
    CannotRemove,         // the file, the system's reason
    CannotRename,         // the file, the system's reason
};

struct FaultDetail {
    Fault Kind;
    std::vector<std::string> Args;
};

// The English words of a fault, as the board tool and the logs say it.
std::string EnglishText(const FaultDetail& fault);

// A source text that does not follow the format; the message names the line and, where there
// is one, the board and the cell.
class SourceError : public std::runtime_error {
public:
    SourceError(int line, FaultDetail fault, SourcePlace place = {});
    int Line() const { return line_; }
    const SourcePlace& Place() const { return place_; }
    const FaultDetail& Detail() const { return fault_; }

private:
    int line_;
    SourcePlace place_;
    FaultDetail fault_;
};

// A list of 1 ... 100 boards in the source form: board n of the list is Source.Set.Board(n) for
// n up to Count; the boards after it stay empty.
struct BoardList {
    BoardSource Source;
    int Count = 0;
};

// Tokens of the source form.
inline constexpr char kEmptyToken = '.';
inline constexpr char kInactiveToken = '.';
inline constexpr char kActiveToken = '+';
inline constexpr char kEscapeOpen = '{';
inline constexpr char kEscapeClose = '}';

// A whole board file: exactly 100 boards.
BoardSource ParseBoardText(std::string_view text);
// A list of 1 ... 100 boards in the same form; trailing bytes only after board 100.
BoardList ParseBoardList(std::string_view text);
// The source form of `source`; `header` goes first, each of its lines as a '#' comment.
std::string FormatBoardText(const BoardSource& source, std::string_view header);
// The source form of the first `count` boards of `source` (its trailing bytes with board 100).
std::string FormatBoardList(const BoardSource& source, int count, std::string_view header);

// The byte image of a board file and back. A file shorter than one board set is an error.
std::vector<std::uint8_t> ToBytes(const BoardSource& source);
BoardSource FromBytes(const std::vector<std::uint8_t>& bytes);

std::string ReadTextFile(const std::filesystem::path& path);
void WriteTextFile(const std::filesystem::path& path, const std::string& text);
std::vector<std::uint8_t> ReadBinaryFile(const std::filesystem::path& path);
void WriteBinaryFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// A board file given either as source text or as a binary board file (".dat", any letter case).
BoardSource LoadBoardSource(const std::filesystem::path& path);

} // namespace obrotki::boards
