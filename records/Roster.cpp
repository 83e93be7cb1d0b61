// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Roster.h"

#include "core/DataFile.h"
#include "core/Errors.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace obrotki {

using namespace roster_layout;

bool Roster::IsSlot(int slot)
{
    return slot >= 1 && slot <= kRosterSlots;
}

std::span<std::uint8_t> Roster::Entry(int slot)
{
    return std::span<std::uint8_t>(bytes_).subspan(kFirstSlotOffset + kEntrySize * (slot - 1), kEntrySize);
}

std::span<const std::uint8_t> Roster::Entry(int slot) const
{
    return std::span<const std::uint8_t>(bytes_).subspan(kFirstSlotOffset + kEntrySize * (slot - 1), kEntrySize);
}

namespace {

// Reads "Stat.dat" into `image`; false when there is no such file.
bool ReadRosterFile(Roster::Image& image, Access access)
{
    const auto path = FindDataFile(kRosterFileName);
    if (path)
        ReadRecord(*path, access, image.data(), image.size());
    return path.has_value();
}

std::string CutName(const std::string& windows1250Name) { return windows1250Name.substr(0, kMaxNameLength); }

// A save finds no roster file to change: nothing is stored, as the file is never created again,
// unless something other than a file holds its name, which the player is told at every save.
void FailUnlessGone()
{
    std::error_code error;
    if (std::filesystem::is_directory(kRosterFileName, error))
        throw IoError(EISDIR, kRosterFileName);
}

} // namespace

void Roster::LoadRoster()
{
    if (ReadRosterFile(bytes_, Access::ReadWrite))
        return;
    // Another copy of the game starting at the same moment may create the file first.
    const RecordLock lock(kRosterFileName);
    if (ReadRosterFile(bytes_, Access::ReadWrite))
        return;
    record::WriteI32(bytes_, kCountOffset, 0);
    CreateRecordFile(kRosterFileName, bytes_.data(), bytes_.size());
}

void Roster::RefreshRoster()
{
    const auto path = FindDataFile(kRosterFileName);
    if (!path)
        return;
    TakeFileImage(*path);
    PlaceUnsavedPlayers();
}

void Roster::SaveRoster()
{
    if (const auto path = FindDataFile(kRosterFileName))
        WriteRecord(*path, bytes_.data(), bytes_.size());
}

// Memory takes the file's image. Of a file cut short, Count and the slots it still holds whole
// are taken; the rest stays as this copy holds it, but for the new players not saved yet, which
// are placed again.
void Roster::TakeFileImage(const std::string& path)
{
    Image fromFile{};
    const std::size_t held = ReadRecordPart(path, Access::ReadOnly, fromFile.data(), fromFile.size());
    if (held == fromFile.size()) {
        bytes_ = fromFile;
        return;
    }
    for (const UnsavedPlayer& player : unsaved_)
        Entry(player.slot)[kNameOffset] = 0;
    const auto takeWhole = [&](std::size_t offset, std::size_t size) {
        if (held >= offset + size)
            std::copy_n(fromFile.begin() + static_cast<std::ptrdiff_t>(offset), size,
                        bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    takeWhole(kCountOffset, sizeof(std::int32_t));
    for (int slot = 1; slot <= kRosterSlots; ++slot)
        takeWhole(kFirstSlotOffset + kEntrySize * (slot - 1), kEntrySize);
}

template <typename Change>
void Roster::ChangeFile(Change change)
{
    const RecordLock lock(kRosterFileName);
    const auto path = FindDataFile(kRosterFileName);
    if (!path) {
        FailUnlessGone();
        return;
    }
    TakeFileImage(*path);
    const bool placed = PlaceUnsavedPlayers();
    const bool changed = change();
    if (!placed && !changed)
        return;
    WriteRecord(*path, bytes_.data(), bytes_.size());
    unsaved_.clear();
}

void Roster::ResetPlayerEntry(int slot, const std::string& windows1250Name)
{
    if (!IsSlot(slot))
        return;
    bool reset = false;
    ChangeFile([&] {
        // Another copy of the game gave the slot away, or went on with the game: nothing of
        // this copy's game is left to reset.
        reset = HoldsPlayedGame(slot, windows1250Name);
        if (!reset)
            return false;
        record::WriteU16(Entry(slot), kSecondsOffset, 0);
        record::WriteI32(Entry(slot), kLastBoardOffset, 0);
        return true;
    });
    if (reset && GamePlayedIn(slot, windows1250Name))
        played_->stored = Progress{};
}

// A slot whose board is already the one just solved, or a later one, was played on by another
// copy. A number that is no board is damage, which the continued game mends from board 1.
bool Roster::PlayedOnPast(int slot, int solvedBoard) const
{
    const int stored = LastBoard(slot);
    return stored >= solvedBoard && stored <= kBoardCount;
}

int Roster::StoreProgress(int slot, const std::string& windows1250Name, int lastBoard, std::uint16_t seconds)
{
    if (!IsSlot(slot))
        return slot;
    std::optional<int> stored;
    bool wentOn = false;
    ChangeFile([&] {
        stored = SlotToSaveInto(slot, windows1250Name);
        wentOn = !stored || PlayedOnPast(*stored, lastBoard);
        if (wentOn)
            return false;
        record::WriteI32(Entry(*stored), kLastBoardOffset, lastBoard);
        record::WriteU16(Entry(*stored), kSecondsOffset, seconds);
        return true;
    });
    // The game stays what this copy last read or wrote for it: until the player is continued
    // again, every save of it is left out.
    if (wentOn)
        throw GameWentOn(CutName(windows1250Name));
    if (!stored)
        return slot; // the file has gone away: nothing was stored
    played_ = PlayedGame{*stored, CutName(windows1250Name), std::nullopt, Progress{lastBoard, seconds}};
    return *stored;
}

bool Roster::HoldsPlayer(int slot, const std::string& windows1250Name) const
{
    return Name(slot) == CutName(windows1250Name);
}

const Roster::PlayedGame* Roster::GamePlayedIn(int slot, const std::string& windows1250Name) const
{
    return played_ && played_->slot == slot && played_->name == CutName(windows1250Name) ? &*played_ : nullptr;
}

// Whether the slot holds the player with nothing changed since this copy last read or wrote
// the progress of the game it plays there.
bool Roster::HoldsPlayedGame(int slot, const std::string& windows1250Name) const
{
    if (!HoldsPlayer(slot, windows1250Name))
        return false;
    const PlayedGame* game = GamePlayedIn(slot, windows1250Name);
    return !game || !game->stored || ProgressIn(slot) == *game->stored;
}

// The slot the progress goes to in the file as it is now, with the new players placed; nothing
// when the player's slot shows her game gone on elsewhere or another game in it.
std::optional<int> Roster::SlotToSaveInto(int slot, const std::string& windows1250Name)
{
    if (const PlayedGame* game = GamePlayedIn(slot, windows1250Name); game && game->unsavedId) {
        const auto player = std::find_if(unsaved_.begin(), unsaved_.end(),
                                         [&](const UnsavedPlayer& unsaved) { return unsaved.id == *game->unsavedId; });
        if (player != unsaved_.end())
            return player->slot;
    }
    if (HoldsPlayer(slot, windows1250Name)) {
        if (!HoldsPlayedGame(slot, windows1250Name))
            return std::nullopt;
        return slot;
    }
    // Another copy of the game gave the slot away: the player takes a new one.
    const int chosen = ChooseNewSlot(slotRandom_);
    StartPlayer(chosen, windows1250Name);
    return chosen;
}

void Roster::StartPlayer(int slot, const std::string& windows1250Name)
{
    const auto entry = Entry(slot);
    record::StoreName(entry.subspan(kNameOffset, record::kNameFieldSize), windows1250Name);
    record::WriteU16(entry, kSecondsOffset, 0);
    record::WriteI32(entry, kLastBoardOffset, 0);
}

// The new players not saved yet go, in the order they were added, to the slots the new-player
// rule gives them in the image as it is now: the next free slot, or in a full roster the slot
// drawn for the player when it was added (drawn again if another new player took it). True
// when there was one to place.
bool Roster::PlaceUnsavedPlayers()
{
    std::vector<int> taken;
    for (UnsavedPlayer& player : unsaved_) {
        if (Count() < kRosterSlots || std::ranges::find(taken, player.slot) != taken.end())
            player.slot = ChooseNewSlot(slotRandom_);
        StartPlayer(player.slot, player.name);
        taken.push_back(player.slot);
    }
    return !unsaved_.empty();
}

int Roster::ChooseNewSlot(Random& random)
{
    const int count = Count();
    if (count >= kRosterSlots) {
        // A full roster gives away a slot drawn from all thirty; Count stays as it is.
        random.ReseedFromClock();
        return 1 + random.Draw(kRosterSlots);
    }
    // A damaged negative Count starts the roster again from slot 1.
    const int slot = std::max(count, 0) + 1;
    record::WriteI32(bytes_, kCountOffset, slot);
    return slot;
}

int Roster::AddPlayer(const std::string& windows1250Name, Random& random)
{
    const int slot = ChooseNewSlot(random);
    StartPlayer(slot, windows1250Name);
    // A full roster may give away the slot of a player added earlier and not saved yet.
    std::erase_if(unsaved_, [slot](const UnsavedPlayer& player) { return player.slot == slot; });
    const int id = nextUnsavedId_++;
    unsaved_.push_back({id, slot, CutName(windows1250Name)});
    played_ = PlayedGame{slot, CutName(windows1250Name), id, std::nullopt};
    return slot;
}

void Roster::PlayFrom(int slot, const SavedGame& game)
{
    if (!IsSlot(slot))
        return;
    const std::string name = CutName(game.windows1250Name);
    const auto unsaved = std::find_if(unsaved_.begin(), unsaved_.end(),
                                      [&](const UnsavedPlayer& player) { return player.slot == slot && player.name == name; });
    if (unsaved != unsaved_.end())
        played_ = PlayedGame{slot, name, unsaved->id, std::nullopt};
    else
        played_ = PlayedGame{slot, name, std::nullopt, Progress{game.lastBoard, game.seconds}};
}

Roster::Progress Roster::ProgressIn(int slot) const { return {LastBoard(slot), Seconds(slot)}; }

int Roster::Count() const
{
    return record::ReadI32(bytes_, kCountOffset);
}

std::string Roster::Name(int slot) const
{
    if (!IsSlot(slot))
        return {};
    return record::ReadName(Entry(slot).subspan(kNameOffset, record::kNameFieldSize));
}

std::uint16_t Roster::Seconds(int slot) const
{
    return IsSlot(slot) ? record::ReadU16(Entry(slot), kSecondsOffset) : 0;
}

std::int32_t Roster::LastBoard(int slot) const
{
    return IsSlot(slot) ? record::ReadI32(Entry(slot), kLastBoardOffset) : 0;
}

std::optional<SavedGame> Roster::SavedGameIn(int slot) const
{
    if (!IsSlot(slot) || Entry(slot)[kNameOffset] == 0)
        return std::nullopt;
    return SavedGame{Name(slot), LastBoard(slot), Seconds(slot)};
}

std::vector<int> Roster::ListedSlots() const
{
    std::vector<int> slots;
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
        if (Entry(slot)[kNameOffset] != 0)
            slots.push_back(slot);
    }
    return slots;
}

} // namespace obrotki
