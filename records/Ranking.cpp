// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Ranking.h"

#include "core/DataFile.h"
#include "records/Names.h"

#include <cassert>

namespace obrotki {

using namespace rank_layout;

namespace {


// Keeps the ranking as one byte image and works on it through spans of whole entries, so loading,
// sorting and merging all change the same bytes. ShowRanking loads, sorts and lists; EnterRanking
// copies the places into a larger work array, adds the new game, sorts, and copies the leading
// places back. Neither writes the sorted result to the file. For a merge that is to be saved, a
// RankingChange comes first, because it locks and reloads, then EnterRanking, then Save while the
// lock is still held. Names stay Windows-1250 until they are listed.
int EntryCount(std::span<const std::uint8_t> entries)
{
    assert(entries.size() % kEntrySize == 0);
    return static_cast<int>(entries.size() / kEntrySize);
}

// Entries are numbered from 1, as places are.
template <typename Byte>
std::span<Byte> EntryAt(std::span<Byte> entries, int number)
{
    // Entry 1 starts at byte 0 and entry 10 at 12 * 9 = 108. The number must be at least 1 and
    // within the span: 0 would turn into a huge unsigned offset.
    return entries.subspan(kEntrySize * static_cast<std::size_t>(number - 1), kEntrySize);
}

std::span<std::uint8_t> NameField(std::span<std::uint8_t> entry)
{
    return entry.subspan(kNameOffset, record::kNameFieldSize);
}

std::string EntryName(std::span<const std::uint8_t> entry)
{
    return record::ReadName(entry.subspan(kNameOffset, record::kNameFieldSize));
}

std::uint16_t EntrySeconds(std::span<const std::uint8_t> entry)
{
    return record::ReadU16(entry, kSecondsOffset);
}

void StoreEntry(std::span<std::uint8_t> entry, const std::string& name, std::uint16_t seconds)
{
    record::StoreName(NameField(entry), name);
    record::WriteU16(entry, kSecondsOffset, seconds);
}

void CopyEntry(std::span<const std::uint8_t> from, std::span<std::uint8_t> to)
{
    // Going through the fields instead of copying twelve bytes leaves the target's reserved byte,
    // and the name bytes past the new length, as they were.
    StoreEntry(to, EntryName(from), EntrySeconds(from));
}

void ExchangeEntries(std::span<std::uint8_t> first, std::span<std::uint8_t> second)
{
    // Both values are copied out first, since the next copy overwrites them in place.
    const std::string firstName = EntryName(first);
    const std::uint16_t firstSeconds = EntrySeconds(first);
    CopyEntry(second, first);
    StoreEntry(second, firstName, firstSeconds);
}

void ListRanking(const Ranking& ranking, RankingGrid& grid)
{
    for (int place = 1; place <= kRankingPlaces; ++place) {
        // The loop goes on past an empty place instead of stopping, as an entry with more than
        // 64000 seconds sorts behind the empty ones.
        if (ranking.IsEmptyPlace(place))
            continue;
        grid.ShowPlace(place, Windows1250ToUtf8(ranking.Name(place)), ranking.Seconds(place));
    }
}

} // namespace

void SortRankEntries(std::span<std::uint8_t> entries)
{
    int bound = EntryCount(entries);
    while (bound > 1) {
        // Entries after the last exchange are already in order, so the next pass ends there. With
        // times 5, 3, 9, 10 the first pass exchanges only at 1, the bound becomes 1 and the sort
        // is done after one pass.
        int lastExchange = 1;
        for (int i = 1; i < bound; ++i) {
            if (EntrySeconds(EntryAt(entries, i)) > EntrySeconds(EntryAt(entries, i + 1))) {
                ExchangeEntries(EntryAt(entries, i), EntryAt(entries, i + 1));
                lastExchange = i;
            }
        }
        bound = lastExchange;
    }
}

void Ranking::InitRanking(Random& random)
{
    random.ReseedFromClock();
    for (int place = 1; place <= kRankingPlaces; ++place)
        StoreEntry(EntryAt(Entries(), place), kEmptyPlaceName, kEmptyPlaceSeconds);
}

void Ranking::LoadRanking(const std::string& fileName, Random& random)
{
    if (const auto path = FindDataFile(fileName)) {
        ReadRecord(*path, Access::ReadWrite, bytes_.data(), bytes_.size());
        return;
    }
    // Another copy of the game may create the file at the same moment; the first one wins.
    const RecordLock lock(fileName);
    if (const auto path = FindDataFile(fileName)) {
        ReadRecord(*path, Access::ReadWrite, bytes_.data(), bytes_.size());
        return;
    }
    InitRanking(random);
    CreateRecordFile(fileName, bytes_.data(), bytes_.size());
    ReadRecord(fileName, Access::ReadWrite, bytes_.data(), bytes_.size());
}

void Ranking::ReloadRanking()
{
    if (const auto path = FindDataFile(kRankingFileName)) {
        // Read into a separate image, so that bytes_ is replaced only after the read has returned.
        Image onDisk{};
        ReadRecord(*path, Access::ReadOnly, onDisk.data(), onDisk.size());
        bytes_ = onDisk;
    }
    SortRankEntries(Entries());
}

void Ranking::SaveRanking()
{
    if (const auto path = FindDataFile(kRankingFileName))
        WriteRecord(*path, bytes_.data(), bytes_.size());
    else
        CreateRecordFile(kRankingFileName, bytes_.data(), bytes_.size());
}

std::string Ranking::Name(int place) const
{
    if (place < 1 || place > kRankingPlaces)
        return {};
    return EntryName(EntryAt(std::span<const std::uint8_t>(bytes_), place));
}

std::uint16_t Ranking::Seconds(int place) const
{
    if (place < 1 || place > kRankingPlaces)
        return 0;
    return EntrySeconds(EntryAt(std::span<const std::uint8_t>(bytes_), place));
}

bool Ranking::IsEmptyPlace(int place) const
{
    // A place out of range does not count as empty: Name gives "" for it, which differs from "x".
    return Name(place) == kEmptyPlaceName;
}

// Members are initialised in the order they are declared, lock_ first, so the lock is held before
// the reload in the body runs.
RankingChange::RankingChange(Ranking& ranking) : lock_(kRankingFileName), ranking_(ranking) { ranking_.ReloadRanking(); }

void ShowRanking(Ranking& ranking, RankingGrid& grid, Random& random)
{
    ranking.LoadRanking(kRankingFileName, random);
    SortRankEntries(ranking.Entries());
    ListRanking(ranking, grid);
}

void EnterRanking(Ranking& ranking, const std::string& windows1250Name, std::uint16_t seconds, RankingGrid& grid)
{
    RankWork work{};
    const std::span<std::uint8_t> workEntries(work);
    const std::span<std::uint8_t> places = ranking.Entries();
    for (int place = 1; place <= kRankingPlaces; ++place)
        CopyEntry(EntryAt(places, place), EntryAt(workEntries, place));
    // The new game starts behind all ten places, and the sort does not exchange equal times. A
    // game of 300 seconds therefore lands after a place that already has 300.
    StoreEntry(EntryAt(workEntries, kRankWorkEntries), windows1250Name, seconds);
    SortRankEntries(workEntries);
    for (int place = 1; place <= kRankingPlaces; ++place)
        CopyEntry(EntryAt(workEntries, place), EntryAt(places, place));
    ListRanking(ranking, grid);
}

} // namespace obrotki
