// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as a player's board set in the text form: imported into the folder
// "Zestawy", loaded back, written out again and exported as a board file.

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunSetsInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
