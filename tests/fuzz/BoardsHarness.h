// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as "Plansze.dat": loaded, every board painted on the board view and as its
// miniature, and every board set up, scrambled and tested for its solution.

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunBoardsInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
