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

std::uint32_t Random::DrawSeed()
{
    ReseedFromClock();
    return static_cast<std::uint32_t>(engine_());
}

std::uint32_t Random::MillisecondsOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(now).count() % (24LL * 3600 * 1000));
}

namespace {

constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kPcgIncrement = 1442695040888963407ULL; // odd: the stream

} // namespace

Pcg32::Pcg32(std::uint64_t seed)
{
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Pcg32::Next()
{
    const std::uint64_t old = state_;
    state_ = old * kPcgMultiplier + kPcgIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

int Pcg32::Below(int n)
{
    if (n <= 0)
        return 0;
    const auto bound = static_cast<std::uint32_t>(n);
    // Values under `threshold` would make the low remainders more likely: 2^32 mod n of them.
    const std::uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint32_t value = Next();
        if (value >= threshold)
            return static_cast<int>(value % bound);
    }
}

} // namespace obrotki
