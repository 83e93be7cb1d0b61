// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: arbitrary bytes as the settings file.
#include "tests/fuzz/SettingsHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    obrotki::fuzz::RunSettingsInput({data, size});
    return 0;
}
