// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: arbitrary bytes as the text of a scramble code, and as the fields of one.
#include "tests/fuzz/ScrambleHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    obrotki::fuzz::RunScrambleInput({data, size});
    return 0;
}
