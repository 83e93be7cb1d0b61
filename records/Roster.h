// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player roster: up to 30 players with the progress of their current game, held as the
// exact 484-byte image of "Stat.dat".

#include "RecordBytes.h"
#include "Random.h"
#include "RoundEvents.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace obrotki {

inline constexpr char kRosterFileName[] = "Stat.dat";
constexpr int kRosterSlots = 30;

namespace roster_layout {
constexpr std::size_t kCountOffset = 0;
constexpr std::size_t kFirstSlotOffset = 4;
constexpr std::size_t kEntrySize = 16;
// Within an entry (TRosterEntry): the name field, a reserved byte, then the progress.
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kReservedOffset = 9;
constexpr std::size_t kSecondsOffset = 10;
constexpr std::size_t kLastBoardOffset = 12;
constexpr std::size_t kSize = kFirstSlotOffset + kRosterSlots * kEntrySize;

static_assert(kNameOffset + record::kNameFieldSize == kReservedOffset);
static_assert(kReservedOffset + 1 == kSecondsOffset);
static_assert(kSecondsOffset + sizeof(std::uint16_t) == kLastBoardOffset);
static_assert(kLastBoardOffset + sizeof(std::int32_t) == kEntrySize);
static_assert(kSize == 484);
} // namespace roster_layout

class Roster : public ProgressStore {
public:
    using Image = std::array<std::uint8_t, roster_layout::kSize>;

    // Reads "Stat.dat", or creates it holding an empty roster when it is missing. The file is
    // opened for reading and writing, so one that cannot be written fails the load.
    void LoadRoster();
    // Writes the whole image over the start of "Stat.dat" if the file exists; a file that has
    // gone away is not created again.
    void SaveRoster();
    // Clears the progress of a slot (name and Count stay) and saves.
    void ResetPlayerEntry(int slot);
    // The progress after a solved board of a scored game, saved at once.
    void StoreProgress(int slot, int lastBoard, std::uint16_t seconds) override;

    // A new player's slot: the next free one, or a random one of a full roster, which loses
    // its player. The name (Windows-1250, cut to 8) starts with no progress, in memory only.
    int AddPlayer(const std::string& windows1250Name, Random& random);

    // Count as stored, even when a damaged file holds a value outside 0 ... 30.
    int Count() const;
    std::string Name(int slot) const;
    std::uint16_t Seconds(int slot) const;
    std::int32_t LastBoard(int slot) const;
    // The slots whose name is not empty, in slot order: the entries of the player list.
    std::vector<int> ListedSlots() const;

    const Image& Bytes() const { return bytes_; }

private:
    static bool IsSlot(int slot);
    std::span<std::uint8_t> Entry(int slot);
    std::span<const std::uint8_t> Entry(int slot) const;
    int ChooseNewSlot(Random& random);

    Image bytes_{};
};

} // namespace obrotki
