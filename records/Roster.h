// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player roster: up to 30 players with the progress of their current game, held as the
// exact 484-byte image of "Stat.dat".

#include "core/Random.h"
#include "core/Records.h"
#include "core/RoundServices.h"
#include "records/RecordBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// Several copies of the game may run in one directory. The file is the roster they share: every
// save is made to the file as it is at that moment, under its lock, and touches only the slot of
// the player who plays and the slots of players this copy has added since its last save; memory
// then takes the file's image.
class Roster : public ProgressStore, public PlayerRoster {
public:
    using Image = std::array<std::uint8_t, roster_layout::kSize>;

    // Reads "Stat.dat", or creates it holding an empty roster when it is missing. The file is
    // opened for reading and writing, so one that cannot be written fails the load.
    void LoadRoster() override;
    // Reads "Stat.dat" again, so that the players and the progress another copy of the game has
    // saved show; new players not saved yet stay, at the slots the new-player rule gives them in
    // the file as it is now. A missing file changes nothing.
    void RefreshRoster() override;
    // Writes the whole image as held over the start of "Stat.dat" if the file exists; a file
    // that has gone away is not created again. The changes of a game go through the two
    // routines below instead, which merge this copy's changes into the file as it is now.
    void SaveRoster();
    // Clears the progress of the player's slot (name and Count stay) and saves, unless the
    // slot no longer holds the game this copy played there.
    void ResetPlayerEntry(int slot, const std::string& windows1250Name) override;
    // The progress after a solved board of a scored game, saved at once into the slot that holds
    // the player's name in the file. A new player's first save, or a player whose slot another
    // copy of the game has given away meanwhile, takes a slot by the new-player rule from the
    // file as it is now. Returns the slot that holds the progress. When the slot holds anything
    // but what this copy last stored or read for the game played there (the game went on in
    // another copy, or was finished and reset, or another game began in the slot), the slot is
    // left as it is and GameWentOn is raised, after the players added here were saved.
    int StoreProgress(int slot, const std::string& windows1250Name, int lastBoard, std::uint16_t seconds) override;

    // A new player's slot: the next free one, or a random one of a full roster, which loses
    // its player. The name (Windows-1250, cut to 8) starts with no progress, in memory only,
    // until the next save of this copy, whoever's progress it saves.
    int AddPlayer(const std::string& windows1250Name, Random& random) override;
    std::optional<SavedGame> SavedGameIn(int slot) const override;
    void PlayFrom(int slot, const SavedGame& game) override;

    // Count as stored, even when a damaged file holds a value outside 0 ... 30.
    int Count() const;
    std::string Name(int slot) const;
    std::uint16_t Seconds(int slot) const;
    std::int32_t LastBoard(int slot) const;
    // The slots whose name is not empty, in slot order: the entries of the player list.
    std::vector<int> ListedSlots() const override;

    const Image& Bytes() const { return bytes_; }

private:
    // A player given a slot by AddPlayer who has not reached the file yet, at the slot memory
    // holds it in now.
    struct UnsavedPlayer {
        int id = 0;
        int slot = 0;
        std::string name;
    };
    struct Progress {
        std::int32_t lastBoard = 0;
        std::uint16_t seconds = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };
    // The game this copy plays, under the slot the game knows it by.
    struct PlayedGame {
        int slot = 0;
        std::string name;
        std::optional<int> unsavedId;  // a new player not saved yet
        std::optional<Progress> stored; // what the slot held when this copy last read or wrote it
    };

    static bool IsSlot(int slot);
    std::span<std::uint8_t> Entry(int slot);
    std::span<const std::uint8_t> Entry(int slot) const;
    Progress ProgressIn(int slot) const;
    int ChooseNewSlot(Random& random);
    void StartPlayer(int slot, const std::string& windows1250Name);
    bool HoldsPlayer(int slot, const std::string& windows1250Name) const;
    const PlayedGame* GamePlayedIn(int slot, const std::string& windows1250Name) const;
    bool PlayedOnPast(int slot, int solvedBoard) const;
    bool HoldsPlayedGame(int slot, const std::string& windows1250Name) const;
    std::optional<int> SlotToSaveInto(int slot, const std::string& windows1250Name);
    bool PlaceUnsavedPlayers();
    void TakeFileImage(const std::string& path);
    // Runs `change` on the image of the file as it is now, under the file's lock, with the new
    // players not saved yet placed in it, and writes the result when `change` returns true or a
    // new player was placed. Memory keeps the changed image, even when the write fails. A file
    // that has gone away is neither changed nor created; a directory in its place fails.
    template <typename Change>
    void ChangeFile(Change change);

    Image bytes_{};
    std::vector<UnsavedPlayer> unsaved_; // in the order they were added
    int nextUnsavedId_ = 1;
    std::optional<PlayedGame> played_;
    // Draws the slot a full roster gives away at a save; reseeded from the clock at every draw,
    // as the program's one generator is.
    Random slotRandom_;
};
} // namespace obrotki
