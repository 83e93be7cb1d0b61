// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Seeded scrambles and their codes: the scramble of a seed is fixed for good, a code reads back
// as written, and a damaged code or one of another board set is refused with its reason.

#include "core/ScrambleCode.h"
#include "core/Turns.h"
#include "tests/support/BoardFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace obrotki {
namespace {

using test::ColourfulBoards;

TEST(SeededScramble, ASeedGivesTheSameTurnsForGood)
{
    // Codes already given out name these scrambles: the turns of a seed never change.
    TActiveJunctions active;
    active.Count = 5;
    // Slots are filled from index 1, so junction 3 lands in Slots[1] and 57 in Slots[5], which
    // makes Count the last index in use.
    for (int slot = 1; const int n : {3, 12, 30, 41, 57})
        active.Slots[static_cast<std::size_t>(slot++)] = n;
    struct Case { std::uint32_t seed; std::vector<int> turns; };
    // Seeds 0 and 0xFFFFFFFF are the two ends of the 32-bit range. Each list has fifteen turns,
    // and a junction may follow itself, as 57 does at the end of the last list.
    const Case cases[] = {
        {0, {30, 41, 57, 41, 41, 57, 12, 30, 3, 30, 30, 30, 41, 41, 57}},
        {20260101, {3, 41, 3, 57, 30, 41, 3, 12, 57, 12, 57, 30, 57, 41, 57}},
        {0xFFFFFFFF, {12, 12, 57, 3, 3, 57, 3, 57, 30, 57, 57, 57, 57, 57, 57}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawScramble(active, c.seed), c.turns) << "seed " << c.seed;
}

TEST(Pcg32, BoundedDrawsAreEvenOverARangeThatDoesNotDivide2To32)
{
    // 2^32 = 2 x (3 x 2^29) + 2^30: a plain remainder would draw 0 ... 2^30 - 1 three times in
    // four instead of two in three.
    constexpr int kRange = 3 << 29;
    Pcg32 random(99);
    int low = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i)
        low += random.Below(kRange) < (1 << 30) ? 1 : 0;
    // Two thirds of 30000 draws is 20000, give or take 500. A plain remainder would come to about
    // 22500, far outside that. The seed is fixed, so a failure here is not bad luck that a second
    // run would cure.
    EXPECT_NEAR(low, kDraws * 2 / 3, kDraws / 60);
}

// The fields are version, board set fingerprint, board number and seed. The first code holds the
// lowest fingerprint, board and seed and the last the highest, so the tests that loop over them
// reach both ends of each range.
const ScrambleCode kCodes[] = {
    {kScrambleCodeVersion, 0, 1, 0},
    {kScrambleCodeVersion, 0x2A5F31, 37, 20260101},
    {kScrambleCodeVersion, (1U << kFingerprintBits) - 1, 100, 0xFFFFFFFF},
};

TEST(ScrambleCode, ReadsBackAsWrittenInEveryFormAPersonTypes)
{
    const std::regex written(R"(\d{1,3}(-[34679ACDEFGHJKMNPQRTUVWXY]{4}){4})");
    for (const ScrambleCode& code : kCodes) {
        const std::string text = WriteScrambleCode(code);
        EXPECT_TRUE(std::regex_match(text, written)) << text;
        std::string lower = text;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Without its dashes the board number runs straight into the sixteen symbols. Digits such
        // as 3 and 7 are symbols too, so in this form the reader can tell the two parts apart by
        // length alone.
        std::string bare, spaced;
        for (char c : text) {
            bare += c == '-' ? "" : std::string(1, c);
            spaced += c == '-' ? ' ' : c;
        }
        for (const std::string& form : {text, lower, bare, spaced, "  " + text + " "}) {
            const CodeReading reading = ReadScrambleCode(form);
            EXPECT_EQ(reading.fault, CodeFault::None) << form;
            EXPECT_EQ(reading.code, code) << form;
        }
    }
}

TEST(ScrambleCode, DamagedCodesAreRefusedWithTheirReason)
{
    const std::string good = WriteScrambleCode(kCodes[1]);
    // The cases below count on this prefix: index 3 is the first symbol, and withSymbol(4, ...)
    // replaces the second one.
    ASSERT_EQ(good.substr(0, 3), "37-");
    const std::string symbols = good.substr(3);
    auto withSymbol = [&](std::size_t at, char c) {
        std::string text = good;
        text[at] = c;
        return text;
    };
    // These three codes come from the writer itself, so their check fits their contents. The
    // refusal then has to come from the version or the board number and not from a failed check.
    ScrambleCode version2 = kCodes[1];
    version2.version = 2;
    ScrambleCode board101 = kCodes[1];
    board101.boardNo = 101;
    ScrambleCode board0 = kCodes[1];
    board0.boardNo = 0;
    struct Case { std::string text; CodeFault fault; };
    // The board number stands in front and is also held within the symbols. That is why "38-", a
    // valid board, gives BoardMismatch, while "137-" is refused as out of range. "0037-" is
    // refused as well, although its value is 37. The symbols alone lack a board number, so their
    // length is wrong.
    const Case cases[] = {
        {withSymbol(4, '0'), CodeFault::BadCharacter},
        {withSymbol(4, 'O'), CodeFault::BadCharacter},
        {withSymbol(4, 'S'), CodeFault::BadCharacter},
        {withSymbol(4, '!'), CodeFault::BadCharacter},
        {"3x-" + symbols, CodeFault::BadCharacter},
        {good.substr(0, good.size() - 1), CodeFault::WrongLength},
        {good + "A", CodeFault::WrongLength},
        {symbols, CodeFault::WrongLength},
        {"", CodeFault::WrongLength},
        {"37-YYYY-YYYY-YYYY-YYYY", CodeFault::CheckFailed}, // more than 64 bits
        {WriteScrambleCode(version2), CodeFault::UnknownVersion},
        {WriteScrambleCode(board101), CodeFault::BoardOutOfRange},
        {WriteScrambleCode(board0), CodeFault::BoardOutOfRange},
        {"137-" + symbols, CodeFault::BoardOutOfRange},
        {"0037-" + symbols, CodeFault::BoardOutOfRange},
        {"38-" + symbols, CodeFault::BoardMismatch},
        {"3-" + symbols, CodeFault::BoardMismatch},
    };
    for (const Case& c : cases) {
        const CodeReading reading = ReadScrambleCode(c.text);
        EXPECT_FALSE(reading.code) << c.text;
        EXPECT_EQ(reading.fault, c.fault) << c.text;
    }
}

TEST(ScrambleCode, EveryMistypedSymbolAndSwapOfNeighboursFailsTheCheck)
{
    constexpr std::string_view kSymbols = "34679ACDEFGHJKMNPQRTUVWXY";
    for (const ScrambleCode& code : kCodes) {
        const std::string good = WriteScrambleCode(code);
        const std::size_t first = good.find('-') + 1;
        // Sixteen places with 24 other symbols each make 384 typos for every code.
        for (std::size_t at = first; at < good.size(); ++at) {
            if (good[at] == '-')
                continue;
            for (char c : kSymbols) {
                std::string typo = good;
                typo[at] = c;
                if (typo != good) {
                    EXPECT_EQ(ReadScrambleCode(typo).fault, CodeFault::CheckFailed) << typo;
                }
            }
            // A swap may reach across a dash: in "37-ABCD-EFGH" the neighbour of D at index 6 is E
            // at index 8. At the last symbol good[at + 1] reads the string's closing null, and
            // next then equals the size and is skipped.
            const std::size_t next = good[at + 1] == '-' ? at + 2 : at + 1;
            // Swapping two equal symbols would give back the good code, which reads without a
            // fault.
            if (next < good.size() && good[at] != good[next]) {
                std::string swapped = good;
                std::swap(swapped[at], swapped[next]);
                EXPECT_FALSE(ReadScrambleCode(swapped).code) << swapped;
            }
        }
    }
}

TEST(ScrambleCode, ACodeOfAnotherBoardSetIsRefused)
{
    const std::unique_ptr<BoardSet> ours = ColourfulBoards({10, 20});
    std::unique_ptr<BoardSet> theirs = ColourfulBoards({10, 20});
    // Flipping the lowest bit is sure to change the byte, whatever it held.
    theirs->Board(100).Cells[5][5].Char ^= 1; // one byte of one board
    ASSERT_NE(BoardSetFingerprint(*ours), BoardSetFingerprint(*theirs));
    ASSERT_LT(BoardSetFingerprint(*ours), 1U << kFingerprintBits);

    // The code carries the fingerprint of the other set. It is well formed, so the refusal depends
    // on which set it is read against.
    const std::string code = WriteScrambleCode({kScrambleCodeVersion, BoardSetFingerprint(*theirs), 37, 5});
    EXPECT_EQ(ReadScrambleCode(code, *ours).fault, CodeFault::OtherBoardSet);
    EXPECT_FALSE(ReadScrambleCode(code, *ours).code);
    EXPECT_EQ(ReadScrambleCode(code, *theirs).code->seed, 5U);
}

} // namespace
} // namespace obrotki
