// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Byte images of "Stat.dat" and "Statx.dat" built by hand for the tests, a recording grid, a
// generator with a fixed clock and a way to make a file unwritable even for root.

#include "core/Random.h"
#include "records/Ranking.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace obrotki::test {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kRosterFileSize = 484;
constexpr std::size_t kRankingFileSize = 120;

struct RosterRow {
    std::string name; // Windows-1250 bytes
    std::uint16_t seconds = 0;
    std::int32_t lastBoard = 0;
};

struct RankRow {
    std::string name; // Windows-1250 bytes
    std::uint16_t seconds = 0;
};

void PutU16(Bytes& bytes, std::size_t offset, std::uint16_t value);
void PutI32(Bytes& bytes, std::size_t offset, std::int32_t value);
std::uint16_t GetU16(const Bytes& bytes, std::size_t offset);
std::int32_t GetI32(const Bytes& bytes, std::size_t offset);

std::size_t RosterSlotOffset(int slot);
std::size_t RankPlaceOffset(int place);

// A roster file with `count` and the rows in slots 1, 2, ...; every other byte zero.
Bytes RosterFile(std::int32_t count, const std::vector<RosterRow>& rows);
// A ranking file with the rows in places 1, 2, ...; the remaining places empty ("x", 64000).
Bytes RankingFile(const std::vector<RankRow>& rows);

// Draws that repeat from run to run: the clock counts up by one at every reseed.
Random FixedClockRandom(std::uint32_t start = 1000);

// The grid as listed: a name and seconds per place.
class FakeGrid : public RankingGrid {
public:
    struct Place {
        std::string name;
        std::uint16_t seconds;
    };
    void ShowPlace(int place, const std::string& utf8Name, std::uint16_t seconds) override
    {
        places[place] = {utf8Name, seconds};
    }
    // The name listed in the place, or "" when it was not listed.
    std::string Name(int place) const;
    std::map<int, Place> places;
};

// Makes a file impossible to open for writing: its mode for an ordinary user, the immutable
// attribute for root. Undoes the attribute when it goes out of scope.
class UnwritableFile {
public:
    explicit UnwritableFile(std::filesystem::path path);
    ~UnwritableFile();
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    // False when this system lets the process write the file anyway (root on a file system
    // without the immutable attribute, or without the right to set it).
    bool Holds() const;

private:
    std::filesystem::path path_;
    bool immutable_ = false;
};

} // namespace obrotki::test
