// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Roster.h"

#include "DataFile.h"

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

void Roster::LoadRoster()
{
    if (const auto path = FindDataFile(kRosterFileName)) {
        ReadRecord(*path, Access::ReadWrite, bytes_.data(), bytes_.size());
        return;
    }
    record::WriteI32(bytes_, kCountOffset, 0);
    CreateRecordFile(kRosterFileName, bytes_.data(), bytes_.size());
}

void Roster::SaveRoster()
{
    if (const auto path = FindDataFile(kRosterFileName))
        WriteRecord(*path, bytes_.data(), bytes_.size());
}

void Roster::ResetPlayerEntry(int slot)
{
    if (!IsSlot(slot))
        return;
    record::WriteU16(Entry(slot), kSecondsOffset, 0);
    record::WriteI32(Entry(slot), kLastBoardOffset, 0);
    SaveRoster();
}

void Roster::StoreProgress(int slot, int lastBoard, std::uint16_t seconds)
{
    if (!IsSlot(slot))
        return;
    record::WriteI32(Entry(slot), kLastBoardOffset, lastBoard);
    record::WriteU16(Entry(slot), kSecondsOffset, seconds);
    SaveRoster();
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
    const auto entry = Entry(slot);
    record::StoreName(entry.subspan(kNameOffset, record::kNameFieldSize), windows1250Name);
    record::WriteU16(entry, kSecondsOffset, 0);
    record::WriteI32(entry, kLastBoardOffset, 0);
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
