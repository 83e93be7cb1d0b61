// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one random generator. It is reseeded from the time of day whenever a board's
// seed or a practice board is drawn, a full roster gives away a slot or a default ranking is
// made; tests replace the clock to make every draw repeatable.
//
// Also Pcg32, the generator a scramble is drawn with: its sequence for a seed is written here,
// not left to the standard library, so a seed gives the same scramble on every platform and in
// every version of the program that reads its code.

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
    // A seed for a scramble: reseeds from the clock and draws 32 bits.
    std::uint32_t DrawSeed();

    static std::uint32_t MillisecondsOfDay();

private:
    Clock clock_;
    std::uint32_t reseeds_ = 0;
    std::mt19937 engine_;
};

// The PCG32 generator (XSH RR output of a 64-bit linear congruential state) on one fixed stream.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed);

    std::uint32_t Next();
    // Uniform over 0 ... n - 1 without the bias of a plain remainder; 0 when n is 0 or less.
    int Below(int n);

private:
    std::uint64_t state_ = 0;
};

} // namespace obrotki
