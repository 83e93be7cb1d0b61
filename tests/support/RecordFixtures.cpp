// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/RecordFixtures.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace obrotki::test {

namespace {

// Builds roster and ranking files byte by byte, so that tests can check the game's own reading and
// writing against a layout stated independently. The file builders find each entry through the
// offset functions and fill it with the Put functions, while the Get functions read numbers back
// from such bytes. Also here are a random source with a predictable clock and a guard that keeps a
// file unwritable during its lifetime.
constexpr std::size_t kRosterFirstSlot = 4;
constexpr std::size_t kRosterEntrySize = 16;
constexpr std::size_t kRankEntrySize = 12;
// Both kinds of entry start with a length byte and the name, and hold the seconds at 10; a roster
// entry goes on with a four-byte last board at 12.
constexpr std::size_t kSecondsInEntry = 10;
constexpr std::size_t kLastBoardInEntry = 12;

void PutName(Bytes& bytes, std::size_t offset, const std::string& name)
{
    // The length comes first and no terminator follows. At most nine characters fit before the
    // seconds.
    bytes[offset] = static_cast<unsigned char>(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        bytes[offset + 1 + i] = static_cast<unsigned char>(name[i]);
}

bool SetImmutable(const std::filesystem::path& path, bool on)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first so that only the immutable bit changes. Setting it takes
    // privileges and a file system that supports it; otherwise the result is false.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

void PutU16(Bytes& bytes, std::size_t offset, std::uint16_t value)
{
    // Low byte first: 64000, or 0xFA00, is stored as 00 FA. An offset outside the buffer makes
    // at() throw.
    bytes.at(offset) = static_cast<unsigned char>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<unsigned char>(value >> 8);
}

void PutI32(Bytes& bytes, std::size_t offset, std::int32_t value)
{
    // Shifting the unsigned form keeps negative numbers exact: -1 becomes four FF bytes, and
    // GetI32 turns them back into -1.
    const auto raw = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<unsigned char>(raw >> (8 * i));
}

std::uint16_t GetU16(const Bytes& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

std::int32_t GetI32(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t raw = 0;
    for (std::size_t i = 0; i < 4; ++i)
        raw |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(raw);
}

std::size_t RosterSlotOffset(int slot)
{
    // Slots count from 1, after the four-byte count: slot 1 is at 4, slot 2 at 20.
    return kRosterFirstSlot + kRosterEntrySize * static_cast<std::size_t>(slot - 1);
}

std::size_t RankPlaceOffset(int place)
{
    // No header here: place 1 is at 0, place 2 at 12.
    return kRankEntrySize * static_cast<std::size_t>(place - 1);
}

Bytes RosterFile(std::int32_t count, const std::vector<RosterRow>& rows)
{
    Bytes bytes(kRosterFileSize, 0);
    // The count is written as given, not taken from the rows, so a test can make the two disagree.
    PutI32(bytes, 0, count);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t slot = RosterSlotOffset(static_cast<int>(i) + 1);
        PutName(bytes, slot, rows[i].name);
        PutU16(bytes, slot + kSecondsInEntry, rows[i].seconds);
        PutI32(bytes, slot + kLastBoardInEntry, rows[i].lastBoard);
    }
    return bytes;
}

Bytes RankingFile(const std::vector<RankRow>& rows)
{
    Bytes bytes(kRankingFileSize, 0);
    for (int place = 1; place <= kRankingPlaces; ++place) {
        const std::size_t index = static_cast<std::size_t>(place - 1);
        // Places without a row are filled with "x" and 64000 seconds; rows beyond the last place
        // are ignored.
        const RankRow row = index < rows.size() ? rows[index] : RankRow{"x", 64000};
        PutName(bytes, RankPlaceOffset(place), row.name);
        PutU16(bytes, RankPlaceOffset(place) + kSecondsInEntry, row.seconds);
    }
    return bytes;
}

Random FixedClockRandom(std::uint32_t start)
{
    // The clock moves on by one at each reading: a start of 5 gives 5, 6, 7.
    return Random([tick = start]() mutable { return tick++; });
}

std::string FakeGrid::Name(int place) const
{
    const auto it = places.find(place);
    return it == places.end() ? std::string() : it->second.name;
}

UnwritableFile::UnwritableFile(std::filesystem::path path) : path_(std::move(path))
{
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    // Root can write despite the permissions, so the immutable flag is tried when the file still
    // counts as writable.
    if (::access(path_.c_str(), W_OK) == 0)
        immutable_ = SetImmutable(path_, true);
}

UnwritableFile::~UnwritableFile()
{
    // An immutable file cannot be deleted, even by root, so the flag must go before cleanup. The
    // read-only permissions stay.
    if (immutable_)
        SetImmutable(path_, false);
}

bool UnwritableFile::Holds() const
{
    // Asks the system afresh, since both measures can fail, as for root on a file system without
    // the flag.
    return ::access(path_.c_str(), W_OK) != 0;
}

} // namespace obrotki::test
