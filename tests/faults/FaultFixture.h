// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A working directory holding a saved game (roster, ranking, board file and a bystander file),
// and a snapshot of every byte in it, to show that a fault changes nothing it should not.

#include "tests/faults/PrivateMounts.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace obrotki::test {

// Every file (its bytes) and directory (marked as such) under a directory, by relative path.
using TreeSnapshot = std::map<std::string, std::vector<unsigned char>>;
TreeSnapshot Snapshot(const std::filesystem::path& root);

// The entries that differ between two snapshots, added and removed ones included. The empty
// lock file beside a data file, made by its first change, is no change.
std::set<std::string> Changed(const TreeSnapshot& before, const TreeSnapshot& after);

// Whether a temporary copy of the data file ("Stat.dat.<pid>.new") is in the working directory.
bool AnyCopyOf(const std::string& dataFile);

// A roster with one player, "Ola", at board 5 with 77 seconds, followed by a tail of foreign bytes.
std::vector<unsigned char> SavedRosterBytes();
// A ranking with "Ewa" at 3725 seconds on place 1 and nine empty places.
std::vector<unsigned char> SavedRankingBytes();

// Skips a test that needs mounts, saying why they cannot be made.
#define OBROTKI_SKIP_WITHOUT_MOUNTS()                                                              \
    if (const auto& why = ::obrotki::test::MountsUnavailable())                                    \
    GTEST_SKIP() << "mounts are not permitted here (" << *why << "); as root they are"

class FaultFixture : public ::testing::Test {
protected:
    void SetUp() override;

    ScopedWorkDir dir;
    ScopedStateHome stateHome;
    TreeSnapshot before;
    std::vector<Mount> mounts;
};

} // namespace obrotki::test
