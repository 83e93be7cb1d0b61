// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace obrotki {
namespace {

// One text in both encodings. A single row serves both directions of the test, so neither
// converter is checked only against the other.
struct StoredName {
    std::string utf8;
    std::string windows1250;
};

class NameRoundTrip : public testing::TestWithParam<StoredName> {};

TEST_P(NameRoundTrip, EncodesToTheCodePageBytesAndBack)
{
    const StoredName& name = GetParam();
    // The encoder's result is an optional, and an empty optional never equals a string, so a
    // refused name fails here without being dereferenced.
    EXPECT_EQ(Utf8ToWindows1250(name.utf8), name.windows1250);
    EXPECT_EQ(Windows1250ToUtf8(name.windows1250), name.utf8);
}

// Lengths differ between the sides: "Żółć" is eight bytes in UTF-8 and four in the code page.
// Blank and empty names must also convert, not be refused.
INSTANTIATE_TEST_SUITE_P(Names, NameRoundTrip,
                         testing::Values(StoredName{"Ala", "Ala"}, StoredName{"Żółć", "\xAF\xF3\xB3\xE6"},
                                         StoredName{"ĄĘŚŹŃĆŁÓ", "\xA5\xCA\x8C\x8F\xD1\xC6\xA3\xD3"},
                                         StoredName{"ąęśźńćłó", "\xB9\xEA\x9C\x9F\xF1\xE6\xB3\xF3"},
                                         StoredName{"Ťř € ß", "\x8D\xF8\x20\x80\x20\xDF"},
                                         StoredName{"   ", "   "}, StoredName{"", ""}));

TEST(Names, RefusesTextThatCannotBeStoredInsteadOfSubstituting)
{
    // One bad character refuses the whole text, as in "Ala中". "\xC2\x81" is well-formed UTF-8 for
    // a control character, while "\xFF" can't occur in UTF-8 and "Ol\xC3" stops halfway through a
    // two-byte sequence.
    for (const std::string text : {"中", "Ala中", "ａ", "😀", "a\tb", "\x7F", "\xC2\x81", "\xFF", "Ol\xC3"})
        EXPECT_EQ(Utf8ToWindows1250(text), std::nullopt) << text;
}

TEST(Names, StorableCharactersArePrintableAndInTheCodePage)
{
    // The last two values are written as numbers because a surrogate and a value past U+10FFFF
    // can't be character literals.
    const std::pair<char32_t, bool> cases[] = {
        {U'a', true},     {U' ', true},     {U'Ż', true},      {U'ł', true},       {U'€', true},
        {U'\n', false},   {U'\x1A', false}, {U'\x7F', false},  {U'\x81', false},   {U'中', false},
        {U'ｚ', false},   {U'é', true},     {U'ё', false},     {char32_t{0xD800}, false},
        {char32_t{0x110000}, false},
    };
    for (const auto& [ch, storable] : cases)
        EXPECT_EQ(IsWindows1250Storable(ch), storable) << static_cast<unsigned>(ch);
}

// Every printable byte of the code page must survive a trip through the window and back; only
// DEL and the five bytes the code page leaves unassigned (decoded as control characters) are refused.
TEST(Names, EveryPrintableCodePageByteRoundTrips)
{
    std::vector<int> refused;
    // The counter is an int, since an eight-bit one could not pass 0xFF to end the loop.
    for (int code = 0x20; code <= 0xFF; ++code) {
        const std::string byte(1, static_cast<char>(code));
        const std::optional<std::string> back = Utf8ToWindows1250(Windows1250ToUtf8(byte));
        if (back)
            EXPECT_EQ(*back, byte) << code;
        else
            refused.push_back(code);
    }
    EXPECT_EQ(refused, (std::vector<int>{0x7F, 0x81, 0x83, 0x88, 0x90, 0x98}));
}

} // namespace
} // namespace obrotki
