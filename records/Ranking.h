// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ranking of the ten fastest complete games, held as the exact 120-byte image of
// "Statx.dat", and its listing in the statistics window's grid.

#include "core/DataFile.h"
#include "core/Random.h"
#include "records/RecordBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace obrotki {

inline constexpr char kRankingFileName[] = "Statx.dat";
constexpr int kRankingPlaces = 10;
// The merge works on the ten places plus the new game.
constexpr int kRankWorkEntries = kRankingPlaces + 1;
// An empty place: the name "x" with this many seconds.
inline constexpr char kEmptyPlaceName[] = "x";
constexpr std::uint16_t kEmptyPlaceSeconds = 64000;

namespace rank_layout {
// One place (TRankEntry): the name field, a reserved byte, then the game's seconds.
constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kReservedOffset = 9;
constexpr std::size_t kSecondsOffset = 10;
constexpr std::size_t kSize = kRankingPlaces * kEntrySize;

static_assert(kNameOffset + record::kNameFieldSize == kReservedOffset);
static_assert(kReservedOffset + 1 == kSecondsOffset);
static_assert(kSecondsOffset + sizeof(std::uint16_t) == kEntrySize);
static_assert(kSize == 120);
} // namespace rank_layout

using RankWork = std::array<std::uint8_t, kRankWorkEntries * rank_layout::kEntrySize>;

// Sorts consecutive ranking entries (the span holds whole entries) by seconds, ascending,
// with the early-stopping bubble sort: equal times are never exchanged, so of two equal
// games the earlier place stays ahead. An exchange moves the names and the seconds only.
void SortRankEntries(std::span<std::uint8_t> entries);

class Ranking {
public:
    using Image = std::array<std::uint8_t, rank_layout::kSize>;

    // Ten empty places; the generator is reseeded as with every default ranking.
    void InitRanking(Random& random);
    // Reads the ranking from the file (found without regard to letter case), or creates the
    // file with ten empty places when it is missing and reads it back.
    void LoadRanking(const std::string& fileName, Random& random);
    // Reads the ranking again as the file holds it now and sorts it; a missing file leaves the
    // ranking as held.
    void ReloadRanking();
    // Writes the ranking as held over the start of "Statx.dat", creating the file if it has
    // gone away. A merge saves through RankingChange, which holds the file's lock.
    void SaveRanking();

    std::string Name(int place) const;
    std::uint16_t Seconds(int place) const;
    // A place whose name is exactly "x", whatever its seconds.
    bool IsEmptyPlace(int place) const;

    const Image& Bytes() const { return bytes_; }
    std::span<std::uint8_t> Entries() { return bytes_; }

private:
    Image bytes_{};
};

// A change of the ranking made against the file as it is now, for several copies of the game
// may run in one directory: for as long as it lives it holds the lock of "Statx.dat", and it
// starts by reloading the ranking, so that a game another copy has entered since the ranking
// was listed is kept.
class RankingChange {
public:
    explicit RankingChange(Ranking& ranking);
    void Save() { ranking_.SaveRanking(); }

private:
    RecordLock lock_;
    Ranking& ranking_;
};

// What the ranking is listed into: the statistics window's grid, one row per place. Empty
// places are not listed.
class RankingGrid {
public:
    virtual ~RankingGrid() = default;
    virtual void ShowPlace(int place, const std::string& utf8Name, std::uint16_t seconds) = 0;
};

// Loads "Statx.dat", sorts the ten places in memory (the file is not rewritten) and lists them.
void ShowRanking(Ranking& ranking, RankingGrid& grid, Random& random);
// Merges a finished game into the ranking through RankWork, the slowest of the eleven
// dropping out, and lists the result. Saving is left to the caller.
void EnterRanking(Ranking& ranking, const std::string& windows1250Name, std::uint16_t seconds, RankingGrid& grid);

} // namespace obrotki
