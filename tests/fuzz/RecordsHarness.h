// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as "Stat.dat" and "Statx.dat", put through what the program does with them.
//
// Input layout (missing bytes read as zero):
//   0      flags: bit 0 "Stat.dat" present, bit 1 "Statx.dat" present, bit 2 file names in
//          upper case, bit 3 a finished game pending at the extra statistics showing
//   1 ... 2  the finished game's seconds, little-endian
//   3      the new player's name length (taken modulo 9)
//   4 ... 11 the new player's name bytes (Windows-1250)
//   12 ... 13 how many of the following bytes are "Stat.dat", little-endian
//   14 ...  "Stat.dat", then the rest is "Statx.dat"

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunRecordsInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
