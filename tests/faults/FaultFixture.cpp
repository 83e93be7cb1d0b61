// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/faults/FaultFixture.h"

#include "core/DataFile.h"
#include "tests/support/BoardFiles.h"

#include <fnmatch.h>

namespace obrotki::test {

namespace {

// Builds the saved game that fault tests start from and compares directory trees byte by byte.
// SetUp writes the files, with roster and ranking records laid out by hand, and then keeps a
// snapshot of the tree. A test can take a second snapshot later and pass both to Changed to get
// the names that differ.
constexpr std::size_t kRosterSize = 484;
constexpr std::size_t kRankingSize = 120;
constexpr std::size_t kRankEntrySize = 12;
constexpr std::size_t kRosterTail = 16;
const std::vector<unsigned char> kDirectoryMark = {'<', 'd', 'i', 'r', '>'};

// Low byte first: 3725 (0x0E8D) is stored as 8D 0E. The caller must leave room for two bytes at
// the offset.
void PutU16(std::vector<unsigned char>& bytes, std::size_t at, unsigned value)
{
    bytes[at] = static_cast<unsigned char>(value);
    bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

} // namespace

TreeSnapshot Snapshot(const std::filesystem::path& root)
{
    TreeSnapshot snapshot;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        snapshot[name] = entry.is_directory() ? kDirectoryMark : ReadBytes(entry.path());
    }
    return snapshot;
}

std::set<std::string> Changed(const TreeSnapshot& before, const TreeSnapshot& after)
{
    std::set<std::string> changed;
    for (const auto& [name, bytes] : before) {
        // A name that is gone counts as changed, as does one whose bytes differ; the second loop
        // then needs to add only new names.
        const auto found = after.find(name);
        if (found == after.end() || found->second != bytes)
            changed.insert(name);
    }
    for (const auto& entry : after)
        if (!before.count(entry.first))
            changed.insert(entry.first);
    return changed;
}

bool AnyCopyOf(const std::string& dataFile)
{
    // Flags of 0 match the whole name, so "Stat.dat.12.new" fits "Stat.dat.*.new" but
    // "Statx.dat.12.new" does not.
    const std::string pattern = dataFile + ".*.new";
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (::fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            return true;
    return false;
}

std::vector<unsigned char> SavedRosterBytes()
{
    std::vector<unsigned char> bytes(kRosterSize + kRosterTail, 0);
    bytes[0] = 1;                                     // Count
    const std::size_t slot = 4;                       // slot 1
    bytes[slot] = 3;
    bytes[slot + 1] = 'O', bytes[slot + 2] = 'l', bytes[slot + 3] = 'a';
    PutU16(bytes, slot + 10, 77);                     // Seconds
    bytes[slot + 12] = 5;                             // LastBoard
    // Starts at 0xC4, since 484 % 16 is 4, so the tail has no zero byte and its loss or clearing
    // shows.
    for (std::size_t i = kRosterSize; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(0xC0 + i % 16);
    return bytes;
}

std::vector<unsigned char> SavedRankingBytes()
{
    std::vector<unsigned char> bytes(kRankingSize, 0);
    for (std::size_t place = 0; place < kRankingSize / kRankEntrySize; ++place) {
        const std::size_t at = place * kRankEntrySize;
        bytes[at] = 1;
        bytes[at + 1] = 'x';
        PutU16(bytes, at + 10, 64000);
    }
    // Overwrites place 1, which the loop filled like the others; the longer name covers the 'x'.
    bytes[0] = 3;
    bytes[1] = 'E', bytes[2] = 'w', bytes[3] = 'a';
    PutU16(bytes, 10, 3725);
    return bytes;
}

void FaultFixture::SetUp()
{
    WriteBoardFile("Plansze.dat", *ColourfulBoards({28}));
    WriteBytes("Stat.dat", SavedRosterBytes());
    WriteBytes("Statx.dat", SavedRankingBytes());
    WriteBytes("Notatki.txt", {'n', 'i', 'e', ' ', 'r', 'u', 's', 'z', 'a', 'c'});
    // Must follow the writes, or Changed would report these files as added.
    before = Snapshot(dir.Path());
}

} // namespace obrotki::test
