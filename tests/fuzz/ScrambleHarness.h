// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as the text of a scramble code, read as the code dialog and the command line
// read it; and the same bytes as the fields of a code, written out, read back, and read back
// again with one symbol mistyped or two neighbours swapped.
//
// Input layout for the written code (missing bytes read as zero):
//   0        the code's version (modulo 8)
//   1 ... 3  the board set's fingerprint, little-endian (its low 22 bits)
//   4        the board number (modulo 128)
//   5 ... 8  the seed, little-endian
//   9        which symbol is damaged (taken modulo 16)
//   10       the symbol put in its place

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunScrambleInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
