// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seed of a scored game and the scrambles drawn from it. A game's seed is drawn when the game
// begins and kept with it in the player's history; each board's scramble seed is a keyed hash
// (SipHash-2-4) of the game's seed and the board's number, so a board left in the middle comes
// back with the same scramble, and the code of one board, shared, tells nothing of the next.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace obrotki {

// 128 bits, the key of the hash.
using GameSeed = std::array<std::uint8_t, 16>;

// SipHash-2-4 of `message` under `key`.
std::uint64_t SipHash24(const GameSeed& key, std::span<const std::uint8_t> message);

// The scramble seed of board `boardNo` of the game whose seed is `game`.
std::uint32_t ScoredBoardSeed(const GameSeed& game, int boardNo);

// Where the seeds of scored games are kept. A game whose seed cannot be kept has none: its boards
// are scrambled from the clock, as they always were.
class GameSeeds {
public:
    virtual ~GameSeeds() = default;
    // A new game of the player in roster slot `slot`: a new seed, kept in place of any earlier
    // game's there.
    virtual std::optional<GameSeed> BeginGame(const std::string& windows1250Name, int slot) = 0;
    // The game going on in `slot`: the seed kept for it, or one kept now when it has none (a game
    // begun before seeds were kept, or in a run whose history was off).
    virtual std::optional<GameSeed> GoOnWithGame(const std::string& windows1250Name, int slot) = 0;
    // The game's seed kept under another slot, the one the player's game moved to.
    virtual void KeepSeed(const std::string& windows1250Name, int slot, const GameSeed& seed) = 0;
};

} // namespace obrotki
