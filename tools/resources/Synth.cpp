// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/resources/Synth.h"

#include "tools/resources/ByteWriter.h"
#include "draw/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace obrotki::tools {

namespace {

// Mixes tones and clicks sample by sample into a floating-point track, then turns the mix into
// bytes and frames them as a WAV file. Both Add overloads sum into samples_, so sounds may
// overlap. FadeOut and Normalise rescale what is already there, so they belong after the last Add,
// and Normalise after FadeOut, because a fade can lower the largest sample. Unsigned8 reads the
// finished mix, and EncodeWave takes its bytes.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSilenceBelow = 1.0e-4; // a tail this quiet no longer reaches the 8-bit output

// Rises from 0 to 1 over `span` as half a cosine wave: no corner, hence no click.
double RaisedCosine(double t, double span)
{
    // The two early returns also cover a span of 0: every t leaves through one of them before the
    // division.
    if (t <= 0.0)
        return 0.0;
    if (t >= span)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / span);
}

int SampleAt(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

} // namespace

void Track::Add(const Tone& tone)
{
    const int first = std::max(0, SampleAt(tone.start));
    const int last = std::min<int>(samples_.size(), SampleAt(tone.start + tone.length + tone.release));
    for (int i = first; i < last; ++i) {
        const double t = double(i) / kSampleRate - tone.start;
        // The second factor stays 1 until t passes length, then falls to 0 across release. With
        // length 0.075 and release 0.015, t = 0.0825 is halfway down and gives 0.5.
        const double envelope = RaisedCosine(t, tone.attack) * (1.0 - RaisedCosine(t - tone.length, tone.release));
        double sum = 0.0;
        for (const Partial& p : tone.partials)
            sum += p.level * std::exp(-t * p.decaySpeedup / tone.decay) * std::sin(kTwoPi * tone.frequency * p.multiple * t);
        samples_[i] += tone.level * envelope * sum;
    }
}

void Track::Add(const Click& click)
{
    // The seed fixes every draw, so a click comes out the same each run. Phases are drawn before
    // the noise, so adding a ring also shifts the noise sequence.
    SeededRandom random(click.seed);
    std::vector<double> phases;
    for (std::size_t r = 0; r < click.rings.size(); ++r)
        phases.push_back(kTwoPi * random.Unit());

    double smoothedNoise = 0.0;
    constexpr double kNoiseSmoothing = 0.45; // one-pole low-pass: the burst thumps rather than hisses
    for (int i = std::max(0, SampleAt(click.start)); i < static_cast<int>(samples_.size()); ++i) {
        const double t = double(i) / kSampleRate - click.start;
        const double envelope = RaisedCosine(t, click.attack) * std::exp(-t / click.decay);
        // The envelope is also 0 at the very start, so without the attack test the loop would end
        // on its first sample.
        if (envelope < kSilenceBelow && t > click.attack)
            break;
        double sum = 0.0;
        for (std::size_t r = 0; r < click.rings.size(); ++r)
            sum += click.rings[r].level * std::sin(kTwoPi * click.rings[r].frequency * t + phases[r]);
        // Moves 45% of the way to each new draw: two draws of 1.0 take it from 0 to 0.45, then to
        // 0.6975.
        smoothedNoise += kNoiseSmoothing * (random.Signed() - smoothedNoise);
        samples_[i] += click.level * envelope * (sum + click.noise * smoothedNoise);
    }
}

void Track::FadeOut(double from, double to)
{
    // Samples later than `to` are multiplied by 0.
    for (int i = std::max(0, SampleAt(from)); i < static_cast<int>(samples_.size()); ++i)
        samples_[i] *= 1.0 - RaisedCosine(double(i) / kSampleRate - from, to - from);
}

void Track::Normalise(double peak)
{
    double largest = 0.0;
    for (double s : samples_)
        largest = std::max(largest, std::abs(s));
    // A silent track stays as it is, since there is no peak to divide by.
    if (largest > 0.0)
        for (double& s : samples_)
            s *= peak / largest;
}

std::vector<std::uint8_t> Track::Unsigned8() const
{
    constexpr double kMidpoint = 128.0;
    constexpr double kSwing = 127.0;
    std::vector<std::uint8_t> out;
    out.reserve(samples_.size());
    // 0 maps to 128, 1.0 to 255 and -1.0 to 1. The clamp keeps louder samples from wrapping round.
    for (double s : samples_)
        out.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(kMidpoint + kSwing * s), 0L, 255L)));
    return out;
}

std::vector<std::uint8_t> EncodeWave(const std::vector<std::uint8_t>& samples)
{
    constexpr std::uint32_t kFmtChunkSize = 16;
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBitsPerSample = 8;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t padding = dataBytes % 2;

    ByteWriter out;
    out.Tag("RIFF");
    // The size counts everything after this field, pad byte included: 3293 samples give 4 + 24 +
    // 3302 = 3330. The data chunk's own size leaves the pad out.
    out.U32(4 + (8 + kFmtChunkSize) + (8 + dataBytes + padding));
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(kFmtChunkSize);
    out.U16(kPcm);
    out.U16(kChannels);
    out.U32(kSampleRate);
    out.U32(kSampleRate * kBlockAlign);
    out.U16(kBlockAlign);
    out.U16(kBitsPerSample);
    out.Tag("data");
    out.U32(dataBytes);
    out.Append(samples);
    if (padding)
        out.U8(0);
    return out.Bytes();
}

} // namespace obrotki::tools
