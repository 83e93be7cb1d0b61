// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arbitrary bytes as the settings file (obrotki/obrotki.ini in the configuration directory):
// every choice is read, each is changed in turn, and the file the changes wrote is read again.

#include <cstdint>
#include <span>

namespace obrotki::fuzz {

void RunSettingsInput(std::span<const std::uint8_t> input);

} // namespace obrotki::fuzz
