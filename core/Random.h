// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one random generator. It is reseeded from the time of day whenever a board is
// scrambled or drawn, a full roster gives away a slot or a default ranking is made; tests
// replace the clock to make every draw repeatable.

#include <cstdint>
#include <functional>
#include <random>

namespace obrotki {

class Random {
public:
    using Clock = std::function<std::uint32_t()>;

    Random();
    explicit Random(Clock clock);

    void ReseedFromClock();
    // Uniform over 0 ... n - 1; 0 when n is 0 or less.
    int Draw(int n);

    static std::uint32_t MillisecondsOfDay();

private:
    Clock clock_;
    std::uint32_t reseeds_ = 0;
    std::mt19937 engine_;
};

} // namespace obrotki
