// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Random.h"

#include <chrono>

namespace obrotki {

Random::Random() : Random(&Random::MillisecondsOfDay) {}

Random::Random(Clock clock) : clock_(std::move(clock)), engine_(clock_()) {}

void Random::ReseedFromClock()
{
    // Two reseeds within one millisecond (a practice draw and its scramble) must not repeat
    // the same sequence, so the number of reseeds goes into the seed too.
    std::seed_seq seed{clock_(), ++reseeds_};
    engine_.seed(seed);
}

int Random::Draw(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

std::uint32_t Random::MillisecondsOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(now).count() % (24LL * 3600 * 1000));
}

} // namespace obrotki
