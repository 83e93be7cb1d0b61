// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as the name of a player's board set, as the editor's save, the settings file
// and a file to import give one: a set is saved under the name and, in a fresh folder, a file
// of that name is imported. A name is refused, or its set is the one file it makes, inside the
// folder "Zestawy", listed and loaded back under the same name.

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunNamesInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
