// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The code of a scramble, which a player can read aloud, type or paste to play the same
// scramble elsewhere: the board number, then four groups of four symbols, as 37-4QRP-CEQR-DUAX-DV74.
// The symbols leave out the characters that look alike (0 O, 1 I L, 2 Z, 5 S, 8 B), upper or
// lower case alike; dashes and spaces may be left out or added.
//
// The symbols carry, in base 25, a 64-bit value (the code's version, the fingerprint of the
// board set, the board number and the seed) and two check symbols: a weighted sum that catches
// every single wrong symbol and every swap of two neighbours, and a hash of the value. The board
// number is written in front as well, and the two must agree, so a damaged code is refused
// rather than turned into another board.

#include "core/Board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace obrotki {

constexpr int kScrambleCodeVersion = 1;

struct ScrambleCode {
    int version = kScrambleCodeVersion;
    std::uint32_t fingerprint = 0; // of the board set, kFingerprintBits wide
    int boardNo = 0;
    std::uint32_t seed = 0;
    friend bool operator==(const ScrambleCode&, const ScrambleCode&) = default;
};

constexpr int kFingerprintBits = 22;

// Why a text is not a code this program can play.
enum class CodeFault {
    None,
    BadCharacter,    // a character that no code holds
    WrongLength,     // no board number, or not 16 symbols after it
    CheckFailed,     // a symbol mistyped, left out or swapped
    UnknownVersion,  // written by another version of the code
    BoardOutOfRange, // a board number outside 1 ... 100
    BoardMismatch,   // the number in front is not the board the symbols name
    OtherBoardSet,   // made for another board set
};

struct CodeReading {
    std::optional<ScrambleCode> code; // when the text is a whole code
    CodeFault fault = CodeFault::None;
};

// A stable hash of the bytes of the set's 100 boards, kFingerprintBits wide.
std::uint32_t BoardSetFingerprint(const BoardSet& boards);

// The code's text, in upper case with dashes.
std::string WriteScrambleCode(const ScrambleCode& code);

// Reads a code of any board set: only its form is checked.
CodeReading ReadScrambleCode(std::string_view text);
// Reads a code and refuses one made for a board set other than `boards`.
CodeReading ReadScrambleCode(std::string_view text, const BoardSet& boards);
// The same with the set's fingerprint worked out before.
CodeReading ReadScrambleCode(std::string_view text, std::uint32_t boardSetFingerprint);

} // namespace obrotki
