// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A tiny additive synthesiser for the game's sounds: mallet-like tones and mechanical clicks
// mixed into a mono track, then written as 8-bit unsigned PCM.

#include <cstdint>
#include <vector>

namespace obrotki::tools {

constexpr int kSampleRate = 11025;

// One overtone of a tone: a multiple of the fundamental, its level and how much faster than
// the fundamental it dies away.
struct Partial {
    double multiple = 1.0;
    double level = 1.0;
    double decaySpeedup = 1.0;
};

struct Tone {
    double frequency = 440.0;
    double start = 0.0;          // seconds
    double length = 0.1;         // seconds until the release begins
    double level = 1.0;
    double attack = 0.005;       // seconds, raised-cosine rise
    double release = 0.02;       // seconds, raised-cosine fall after length
    double decay = 1.0e9;        // seconds, exponential time constant while held
    std::vector<Partial> partials = std::vector<Partial>(1);  // the fundamental alone
};

// One resonance of a click: a damped sine.
struct Ring {
    double frequency = 2000.0;
    double level = 1.0;
};

struct Click {
    double start = 0.0;
    double level = 1.0;
    double attack = 0.001;
    double decay = 0.004;        // seconds, exponential time constant
    double noise = 0.5;          // level of the filtered noise burst beside the rings
    std::vector<Ring> rings;
    std::uint64_t seed = 1;
};

class Track {
public:
    explicit Track(int sampleCount) : samples_(sampleCount, 0.0) {}

    void Add(const Tone& tone);
    void Add(const Click& click);
    // Fades the whole track to silence over its last seconds, as a raised cosine.
    void FadeOut(double from, double to);
    // Scales the track so its largest magnitude is the given peak (below 1, so nothing clips).
    void Normalise(double peak);

    // 8-bit unsigned samples, 128 being silence.
    std::vector<std::uint8_t> Unsigned8() const;
    const std::vector<double>& Samples() const { return samples_; }

private:
    std::vector<double> samples_;
};

// A complete RIFF WAVE file: PCM, mono, 8-bit unsigned, kSampleRate samples per second, one
// 16-byte "fmt " chunk and one "data" chunk padded to an even length.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::uint8_t>& samples);

} // namespace obrotki::tools
