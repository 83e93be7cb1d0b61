// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ScrambleCode.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace obrotki {

namespace {

constexpr std::string_view kSymbols = "34679ACDEFGHJKMNPQRTUVWXY";
constexpr std::uint64_t kBase = kSymbols.size();
constexpr int kValueSymbols = 14; // 25^14 > 2^64
constexpr int kCheckSymbols = 2;
constexpr int kSymbolCount = kValueSymbols + kCheckSymbols;
constexpr int kGroupLength = 4;
constexpr int kMaxBoardDigits = 3;

// Where each part sits in the 64-bit value.
constexpr int kSeedBits = 32;
constexpr int kBoardBits = 7;
constexpr int kVersionBits = 64 - kSeedBits - kBoardBits - kFingerprintBits;
constexpr int kBoardShift = kSeedBits;
constexpr int kFingerprintShift = kBoardShift + kBoardBits;
constexpr int kVersionShift = kFingerprintShift + kFingerprintBits;
static_assert(kVersionBits == 3);

using Symbols = std::array<int, kSymbolCount>; // digit values 0 ... 24, most significant first

std::uint64_t Mask(int bits) { return (std::uint64_t{1} << bits) - 1; }

std::uint64_t Pack(const ScrambleCode& code)
{
    return (static_cast<std::uint64_t>(code.version) & Mask(kVersionBits)) << kVersionShift |
           (static_cast<std::uint64_t>(code.fingerprint) & Mask(kFingerprintBits)) << kFingerprintShift |
           (static_cast<std::uint64_t>(code.boardNo) & Mask(kBoardBits)) << kBoardShift | code.seed;
}

ScrambleCode Unpack(std::uint64_t value)
{
    return {static_cast<int>(value >> kVersionShift & Mask(kVersionBits)),
            static_cast<std::uint32_t>(value >> kFingerprintShift & Mask(kFingerprintBits)),
            static_cast<int>(value >> kBoardShift & Mask(kBoardBits)), static_cast<std::uint32_t>(value)};
}

// The first check symbol: a sum weighted by powers of 2 modulo 25. Every weight and the
// difference of every two neighbouring weights is prime to 25, so one wrong symbol or one swap
// of two different neighbours always changes the sum.
int WeightedSum(const Symbols& symbols)
{
    int sum = 0;
    int weight = 1;
    for (int i = 0; i < kValueSymbols; ++i) {
        weight = weight * 2 % static_cast<int>(kBase);
        sum = (sum + weight * symbols[static_cast<std::size_t>(i)]) % static_cast<int>(kBase);
    }
    return sum;
}

// The second check symbol: the SplitMix64 finaliser of the value, which catches the rest
// all but once in 25.
int HashSymbol(std::uint64_t value)
{
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    value ^= value >> 31U;
    return static_cast<int>(value % kBase);
}

void SetCheckSymbols(Symbols& symbols, std::uint64_t value)
{
    symbols[kValueSymbols] = WeightedSum(symbols);
    symbols[kValueSymbols + 1] = HashSymbol(value);
}

bool IsSeparator(char c) { return c == '-' || c == ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text split into the board number in front and the symbols, without separators.
struct CodeParts {
    std::string board;
    std::string symbols;
};

// With a separator after the leading digits, those digits are the board number; without one,
// the last 16 characters are the symbols, since symbols may be digits too.
CodeParts Split(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && IsSeparator(text[start]))
        ++start;
    std::size_t digitsEnd = start;
    while (digitsEnd < text.size() && IsDigit(text[digitsEnd]))
        ++digitsEnd;
    const bool separated = digitsEnd > start && digitsEnd < text.size() && IsSeparator(text[digitsEnd]);
    std::string compact;
    for (std::size_t i = start; i < text.size(); ++i)
        if (!IsSeparator(text[i]))
            compact += Upper(text[i]);
    const std::size_t boardLength =
        separated ? digitsEnd - start : compact.size() - std::min<std::size_t>(compact.size(), kSymbolCount);
    return {compact.substr(0, boardLength), compact.substr(boardLength)};
}

CodeReading Refused(CodeFault fault) { return {std::nullopt, fault}; }

bool IsCodeCharacter(char c) { return IsSeparator(c) || IsDigit(c) || (Upper(c) >= 'A' && Upper(c) <= 'Z'); }

// The board number in front, or 0 when it has more digits than any board number.
int BoardNumberOf(const std::string& digits)
{
    if (digits.size() > kMaxBoardDigits)
        return 0;
    int number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

bool IsBoardNumber(int n) { return n >= 1 && n <= kBoardCount; }

} // namespace

std::uint32_t BoardSetFingerprint(const BoardSet& boards)
{
    // FNV-1a over the boards' bytes, folded to the fingerprint's width.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(boards.Boards);
    for (std::size_t i = 0; i < sizeof boards.Boards; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001B3ULL;
    hash ^= hash >> kFingerprintBits ^ hash >> (2 * kFingerprintBits);
    return static_cast<std::uint32_t>(hash & Mask(kFingerprintBits));
}

std::string WriteScrambleCode(const ScrambleCode& code)
{
    const std::uint64_t value = Pack(code);
    Symbols symbols{};
    std::uint64_t rest = value;
    for (int i = kValueSymbols - 1; i >= 0; --i) {
        symbols[static_cast<std::size_t>(i)] = static_cast<int>(rest % kBase);
        rest /= kBase;
    }
    SetCheckSymbols(symbols, value);
    std::string text = std::to_string(code.boardNo);
    for (int i = 0; i < kSymbolCount; ++i) {
        if (i % kGroupLength == 0)
            text += '-';
        text += kSymbols[static_cast<std::size_t>(symbols[static_cast<std::size_t>(i)])];
    }
    return text;
}

CodeReading ReadScrambleCode(std::string_view text)
{
    for (char c : text)
        if (!IsCodeCharacter(c))
            return Refused(CodeFault::BadCharacter);
    const CodeParts parts = Split(text);
    if (parts.board.empty() || parts.symbols.size() != kSymbolCount)
        return Refused(CodeFault::WrongLength);
    for (char c : parts.board)
        if (!IsDigit(c))
            return Refused(CodeFault::BadCharacter);

    Symbols symbols{};
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < kSymbolCount; ++i) {
        const std::size_t digit = kSymbols.find(parts.symbols[i]);
        if (digit == std::string_view::npos)
            return Refused(CodeFault::BadCharacter);
        symbols[i] = static_cast<int>(digit);
        if (i >= kValueSymbols)
            continue;
        if (value > (UINT64_MAX - digit) / kBase)
            return Refused(CodeFault::CheckFailed); // more than 64 bits: no code looks like this
        value = value * kBase + digit;
    }
    Symbols expected = symbols;
    SetCheckSymbols(expected, value);
    if (expected != symbols)
        return Refused(CodeFault::CheckFailed);

    const ScrambleCode code = Unpack(value);
    if (code.version != kScrambleCodeVersion)
        return Refused(CodeFault::UnknownVersion);
    const int writtenBoard = BoardNumberOf(parts.board);
    if (!IsBoardNumber(writtenBoard) || !IsBoardNumber(code.boardNo))
        return Refused(CodeFault::BoardOutOfRange);
    if (writtenBoard != code.boardNo)
        return Refused(CodeFault::BoardMismatch);
    return {code, CodeFault::None};
}

CodeReading ReadScrambleCode(std::string_view text, const BoardSet& boards)
{
    return ReadScrambleCode(text, BoardSetFingerprint(boards));
}

CodeReading ReadScrambleCode(std::string_view text, std::uint32_t boardSetFingerprint)
{
    CodeReading reading = ReadScrambleCode(text);
    if (reading.code && reading.code->fingerprint != boardSetFingerprint)
        return Refused(CodeFault::OtherBoardSet);
    return reading;
}

} // namespace obrotki
