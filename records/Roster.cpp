// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Roster.h"

#include "core/DataFile.h"

#include <algorithm>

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
    Image onDisk{};
    if (!ReadRosterFile(onDisk, Access::ReadOnly))
        return;
    bytes_ = onDisk;
    ShowUnsavedPlayers();
}

void Roster::SaveRoster()
{
    if (const auto path = FindDataFile(kRosterFileName))
        WriteRecord(*path, bytes_.data(), bytes_.size());
}

template <typename Change>
void Roster::ChangeFile(Change change)
{
    const RecordLock lock(kRosterFileName);
    const auto path = FindDataFile(kRosterFileName);
    if (!path)
        return;
    Image onDisk{};
    ReadRecord(*path, Access::ReadOnly, onDisk.data(), onDisk.size());
    bytes_ = onDisk;
    const bool changed = change();
    const Image image = bytes_;
    ShowUnsavedPlayers();
    if (changed)
        WriteRecord(*path, image.data(), image.size());
}

void Roster::ResetPlayerEntry(int slot, const std::string& windows1250Name)
{
    if (!IsSlot(slot))
        return;
    ChangeFile([&] {
        if (!HoldsPlayer(slot, windows1250Name))
            return false; // another copy of the game gave the slot away: nothing of ours is left
        record::WriteU16(Entry(slot), kSecondsOffset, 0);
        record::WriteI32(Entry(slot), kLastBoardOffset, 0);
        return true;
    });
}

int Roster::StoreProgress(int slot, const std::string& windows1250Name, int lastBoard, std::uint16_t seconds)
{
    if (!IsSlot(slot))
        return slot;
    int stored = slot;
    ChangeFile([&] {
        stored = SlotToSaveInto(slot, windows1250Name);
        record::WriteI32(Entry(stored), kLastBoardOffset, lastBoard);
        record::WriteU16(Entry(stored), kSecondsOffset, seconds);
        return true;
    });
    return stored;
}

bool Roster::HoldsPlayer(int slot, const std::string& windows1250Name) const
{
    return Name(slot) == windows1250Name.substr(0, kMaxNameLength);
}

// A new player's slot was chosen from memory; the file may have changed since, so the first
// save chooses it again from the file, keeping the slot drawn from a roster that is still full.
int Roster::SlotToSaveInto(int slot, const std::string& windows1250Name)
{
    const UnsavedPlayer player{slot, windows1250Name.substr(0, kMaxNameLength)};
    const bool firstSave = std::erase_if(unsaved_, [&](const UnsavedPlayer& unsaved) {
                               return unsaved.slot == player.slot && unsaved.name == player.name;
                           }) > 0;
    if (!firstSave && HoldsPlayer(slot, windows1250Name))
        return slot;
    const int chosen = firstSave && Count() >= kRosterSlots ? slot : ChooseNewSlot(slotRandom_);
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

// New players not saved yet stay in the list at the slots AddPlayer gave them while each slot
// is still the one the new-player rule gives; else a player shows again once its first save
// places it.
void Roster::ShowUnsavedPlayers()
{
    for (const UnsavedPlayer& player : unsaved_) {
        const int count = Count();
        const bool full = count >= kRosterSlots;
        if (!full && std::max(count, 0) + 1 != player.slot)
            continue;
        if (!full)
            record::WriteI32(bytes_, kCountOffset, player.slot);
        StartPlayer(player.slot, player.name);
    }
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
    unsaved_.push_back({slot, windows1250Name.substr(0, kMaxNameLength)});
    return slot;
}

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
