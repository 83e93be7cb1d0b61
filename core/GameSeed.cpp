// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SipHash-2-4 as its authors define it (64-bit output, two compression and four finalisation
// rounds), and the board seeds drawn with it.

#include "core/GameSeed.h"

#include <bit>

namespace obrotki {

namespace {

// `count` must not exceed 8, as a shift by 64 bits or more is undefined; 0 reads nothing and gives
// 0. Bytes 01 02 give 0x0201 on any machine.
std::uint64_t LittleEndian64(const std::uint8_t* bytes, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Round()
    {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }

    // The word enters v3 before the two rounds and v0 after them; moving either step changes every
    // hash.
    void Compress(std::uint64_t word)
    {
        v3 ^= word;
        Round();
        Round();
        v0 ^= word;
    }
};

} // namespace

std::uint64_t SipHash24(const GameSeed& key, std::span<const std::uint8_t> message)
{
    const std::uint64_t k0 = LittleEndian64(key.data(), 8);
    const std::uint64_t k1 = LittleEndian64(key.data() + 8, 8);
    SipState s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
               k1 ^ 0x7465646279746573ULL};
    // A 20-byte message has 16 bytes compressed here and leaves 4; a 4-byte one skips the loop.
    const std::size_t whole = message.size() / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8)
        s.Compress(LittleEndian64(message.data() + i, 8));
    // The last word: the bytes left over, and the message's length in its top byte.
    const std::uint64_t last =
        LittleEndian64(message.data() + whole, message.size() - whole) | (std::uint64_t{message.size() & 0xFF} << 56);
    // At most 7 bytes are left over, so the length never overlaps them. This word is compressed
    // even when none are left: board 5's four-byte message gives 0x0400000000000005.
    s.Compress(last);
    s.v2 ^= 0xFF;
    for (int i = 0; i < 4; ++i)
        s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

std::uint32_t ScoredBoardSeed(const GameSeed& game, int boardNo)
{
    // Unsigned, so that the shifts are defined for any int. Board 258 becomes the bytes 02 01 00
    // 00 whatever the machine's byte order.
    const auto number = static_cast<std::uint32_t>(boardNo);
    const std::array<std::uint8_t, 4> message = {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
                                                 static_cast<std::uint8_t>(number >> 16),
                                                 static_cast<std::uint8_t>(number >> 24)};
    // Keeps the low 32 bits. Another cut or message layout would change the scrambles of games
    // whose seeds are already kept.
    return static_cast<std::uint32_t>(SipHash24(game, message));
}

} // namespace obrotki
