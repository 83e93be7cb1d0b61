// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The seeds of scored boards: SipHash-2-4 against its authors' test vectors, each board's seed
// a fixed function of the game's seed and the board's number, and no board's seed like
// another's, within a game or across games whose seeds differ in one bit.

#include "core/GameSeed.h"

#include <gtest/gtest.h>

#include <bit>
#include <numeric>
#include <set>
#include <vector>

namespace obrotki {
namespace {

// The key 00 01 ... 0F of the reference vectors.
GameSeed CountingKey()
{
    GameSeed key{};
    std::iota(key.begin(), key.end(), std::uint8_t{0});
    return key;
}

struct Vector {
    std::size_t length; // the message is 00 01 ... of this length
    std::uint64_t hash;
};

TEST(SipHash, GivesTheReferenceVectors)
{
    const std::vector<Vector> vectors = {
        {0, 0x726fdb47dd0e0e31ULL}, {1, 0x74f839c593dc67fdULL}, {7, 0xab0200f58b01d137ULL},
        {8, 0x93f5f5799a932462ULL}, {15, 0xa129ca6149be45e5ULL}};
    std::vector<std::uint8_t> message(16);
    std::iota(message.begin(), message.end(), std::uint8_t{0});
    for (const Vector& v : vectors)
        EXPECT_EQ(SipHash24(CountingKey(), std::span(message.data(), v.length)), v.hash) << "length " << v.length;
}

TEST(ScoredBoardSeed, IsTheHashOfTheBoardNumberUnderTheGameSeed)
{
    const GameSeed game = CountingKey();
    struct Case {
        int boardNo;
        std::vector<std::uint8_t> message;
    };
    for (const Case& c : {Case{1, {1, 0, 0, 0}}, Case{2, {2, 0, 0, 0}}, Case{100, {100, 0, 0, 0}},
                          Case{300, {0x2C, 0x01, 0, 0}}}) {
        EXPECT_EQ(ScoredBoardSeed(game, c.boardNo), static_cast<std::uint32_t>(SipHash24(game, c.message)))
            << "board " << c.boardNo;
        EXPECT_EQ(ScoredBoardSeed(game, c.boardNo), ScoredBoardSeed(CountingKey(), c.boardNo)) << "board " << c.boardNo;
    }
}

TEST(ScoredBoardSeed, DiffersForEveryBoardAndForGamesOneBitApart)
{
    std::vector<GameSeed> games = {CountingKey(), GameSeed{}};
    for (int bit : {0, 63, 64, 127}) {
        GameSeed flipped = CountingKey();
        flipped[static_cast<std::size_t>(bit / 8)] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        games.push_back(flipped);
    }
    std::set<std::uint32_t> seeds;
    int changedBits = 0;
    for (int boardNo = 1; boardNo <= 100; ++boardNo) {
        for (const GameSeed& game : games)
            seeds.insert(ScoredBoardSeed(game, boardNo));
        changedBits += std::popcount(ScoredBoardSeed(games[0], boardNo) ^ ScoredBoardSeed(games[2], boardNo));
    }
    EXPECT_EQ(seeds.size(), 100 * games.size()) << "two boards share a seed";
    // One bit of the key changes about half the bits of every board's seed (16 of 32 on average).
    EXPECT_GT(changedBits, 100 * 12);
    EXPECT_LT(changedBits, 100 * 20);
}

} // namespace
} // namespace obrotki
