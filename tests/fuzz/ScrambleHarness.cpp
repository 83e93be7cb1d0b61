// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/ScrambleHarness.h"

#include "core/Board.h"
#include "core/ScrambleCode.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace obrotki::fuzz {

namespace {

constexpr std::size_t kSymbolCount = 16;
constexpr std::size_t kValueSymbols = 14;
constexpr int kVersionBits = 3;
constexpr int kBoardBits = 7;
constexpr std::uint32_t kFingerprintMask = (std::uint32_t{1} << kFingerprintBits) - 1;
// Every character a code is written with: the symbols, then the digits and letters they leave out.
constexpr std::string_view kCodeSymbols = "34679ACDEFGHJKMNPQRTUVWXY";
constexpr std::string_view kLeftOut = "01258BILOSZ";

// The bytes of the written code's fields (ScrambleHarness.h).
using Fields = std::array<std::uint8_t, 11>;

Fields FieldsOf(std::span<const std::uint8_t> input)
{
    Fields header{};
    std::copy_n(input.begin(), std::min(input.size(), header.size()), header.begin());
    return header;
}

std::uint32_t Little(const Fields& bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

// Where symbol `n` (0 ... 15) of a written code is: the symbols end the text, in four groups
// of four after a dash each.
std::size_t SymbolAt(const std::string& text, std::size_t n)
{
    return text.size() - kSymbolCount - kSymbolCount / 4 + 1 + n + n / 4;
}

bool Plays(const ScrambleCode& code)
{
    return code.version == kScrambleCodeVersion && code.boardNo >= 1 && code.boardNo <= kBoardCount &&
           code.fingerprint <= kFingerprintMask;
}

// A code read from any text is one the game can play, and it is the same code whatever the
// case, the dashes and the spaces of its text, and written out it reads back the same.
void CheckReading(std::string_view text)
{
    const CodeReading reading = ReadScrambleCode(text);
    Check(reading.code.has_value() == (reading.fault == CodeFault::None), "a reading both with and without a fault");
    if (!reading.code)
        return;
    const ScrambleCode& code = *reading.code;
    Check(Plays(code), "a code read that no board can be played from");
    Check(ReadScrambleCode(WriteScrambleCode(code)).code == code, "a code read does not read back once written");
    Check(ReadScrambleCode(text, code.fingerprint).code == code, "a code refused for its own board set");
    Check(ReadScrambleCode(text, code.fingerprint ^ 1).fault == CodeFault::OtherBoardSet,
          "a code taken for another board set");

    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    Check(ReadScrambleCode(lower).code == code, "a code reads otherwise in lower case");
}

// A written code: reads back as itself when the game can play it, is refused otherwise, and
// with one symbol mistyped or two different neighbours swapped it is refused.
void CheckWriting(std::span<const std::uint8_t> input)
{
    const Fields header = FieldsOf(input);
    // Each field as wide as the code holds it.
    const ScrambleCode code{header[0] % (1 << kVersionBits), Little(header, 1, 3) & kFingerprintMask,
                            header[4] % (1 << kBoardBits), Little(header, 5, 4)};
    const std::string text = WriteScrambleCode(code);
    const CodeReading reading = ReadScrambleCode(text);
    if (!Plays(code)) {
        Check(!reading.code, "a code written from fields out of range is read");
        return;
    }
    Check(reading.code == code, "a written code does not read back the same");
    CheckReading(text);

    std::string compact;
    for (const char c : text)
        if (c != '-')
            compact += c;
    Check(ReadScrambleCode(compact).code == code, "a written code reads otherwise without its dashes");

    const std::size_t damaged = header[9] % kSymbolCount;
    const std::string all = std::string(kCodeSymbols) + std::string(kLeftOut);
    std::string mistyped = text;
    mistyped[SymbolAt(text, damaged)] = all[header[10] % all.size()];
    if (mistyped != text)
        Check(!ReadScrambleCode(mistyped).code, "a code with one symbol mistyped is read: " + mistyped);

    // The weighted sum covers the symbols of the value; the two check symbols swapped differ
    // from what they check.
    const std::size_t first = header[9] % (kSymbolCount - 1);
    if (first == kValueSymbols - 1)
        return;
    std::string swapped = text;
    std::swap(swapped[SymbolAt(text, first)], swapped[SymbolAt(text, first + 1)]);
    if (swapped != text)
        Check(!ReadScrambleCode(swapped).code, "a code with two neighbours swapped is read: " + swapped);
}

} // namespace

void RunScrambleInput(std::span<const std::uint8_t> input)
{
    CheckReading(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
    CheckWriting(input);
}

} // namespace obrotki::fuzz
