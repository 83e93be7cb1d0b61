// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: arbitrary bytes as the history file "Historia.db".
#include "tests/fuzz/HistoryHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    obrotki::fuzz::RunHistoryInput({data, size});
    return 0;
}
