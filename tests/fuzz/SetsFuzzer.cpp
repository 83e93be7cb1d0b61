// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: arbitrary bytes as a player's board set in the text form.
#include "tests/fuzz/SetsHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    obrotki::fuzz::RunSetsInput({data, size});
    return 0;
}
