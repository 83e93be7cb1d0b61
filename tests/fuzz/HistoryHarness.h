// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as the history file "Historia.db": opened (and brought to the current schema),
// written to with scored and practice boards, asked every question the history window asks, and
// opened again as the next run opens it.

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunHistoryInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
