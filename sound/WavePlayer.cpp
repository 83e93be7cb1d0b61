// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WavePlayer.h"

#include "sound/WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace obrotki {

namespace {

// Qt's sinks lose the last part of a buffer when they stop after the data runs out, so every
// sound is followed by this much silence.
constexpr int kSilentTailMs = 150;
// How long a sink is kept after its data has been handed over, for the device to play it out.
constexpr int kReleaseMarginMs = 1500;

// ---- Sample conversion -----------------------------------------------------------------------
// Samples go through floats in -1 ... 1, interleaved by channel: 8-bit WAV data is unsigned
// with 128 as silence, 16-bit data signed.

std::vector<float> DecodeSamples(const Wave& wave)
{
    std::vector<float> samples;
    if (wave.bitsPerSample == 8) {
        for (char byte : wave.data)
            samples.push_back((float(quint8(byte)) - 128.0f) / 128.0f);
    } else {
        for (qsizetype i = 0; i + 1 < wave.data.size(); i += 2)
            samples.push_back(float(qFromLittleEndian<qint16>(wave.data.constData() + i)) / 32768.0f);
    }
    return samples;
}

// Linear interpolation between neighbouring frames, channel by channel.
std::vector<float> Resample(const std::vector<float>& samples, int channels, int fromRate, int toRate)
{
    if (fromRate == toRate || samples.empty())
        return samples;
    const qsizetype inFrames = qsizetype(samples.size()) / channels;
    const qsizetype outFrames = std::max<qsizetype>(1, inFrames * toRate / fromRate);
    std::vector<float> out(outFrames * channels);
    for (qsizetype frame = 0; frame < outFrames; ++frame) {
        const double position = double(frame) * fromRate / toRate;
        const qsizetype before = std::min<qsizetype>(qsizetype(position), inFrames - 1);
        const qsizetype after = std::min<qsizetype>(before + 1, inFrames - 1);
        const float weight = float(position - double(before));
        for (int c = 0; c < channels; ++c)
            out[frame * channels + c] = samples[before * channels + c] * (1.0f - weight) + samples[after * channels + c] * weight;
    }
    return out;
}

// Mono is copied to every output channel; otherwise channels are kept, dropped or repeated.
std::vector<float> Remix(const std::vector<float>& samples, int fromChannels, int toChannels)
{
    if (fromChannels == toChannels)
        return samples;
    const qsizetype frames = qsizetype(samples.size()) / fromChannels;
    std::vector<float> out(frames * toChannels);
    for (qsizetype frame = 0; frame < frames; ++frame)
        for (int c = 0; c < toChannels; ++c)
            out[frame * toChannels + c] = samples[frame * fromChannels + std::min(c, fromChannels - 1)];
    return out;
}

template <typename T>
void AppendRaw(QByteArray& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendSample(QByteArray& out, float sample, QAudioFormat::SampleFormat format)
{
    const float s = std::clamp(sample, -1.0f, 1.0f);
    switch (format) {
    case QAudioFormat::UInt8:
        AppendRaw(out, quint8(std::clamp(std::lround(128.0f + s * 128.0f), 0L, 255L)));
        break;
    case QAudioFormat::Int16:
        AppendRaw(out, qint16(std::clamp(std::lround(s * 32768.0f), -32768L, 32767L)));
        break;
    case QAudioFormat::Int32:
        AppendRaw(out, qint32(std::clamp<double>(std::round(double(s) * 2147483648.0), -2147483648.0, 2147483647.0)));
        break;
    case QAudioFormat::Float:
    default:
        AppendRaw(out, s);
        break;
    }
}

// The samples in the device's format, followed by the silent tail.
QByteArray Encode(const std::vector<float>& samples, const QAudioFormat& format)
{
    const qsizetype tailSamples = qsizetype(format.sampleRate()) * kSilentTailMs / 1000 * format.channelCount();
    QByteArray out;
    out.reserve((qsizetype(samples.size()) + tailSamples) * format.bytesPerSample());
    for (float s : samples)
        AppendSample(out, s, format.sampleFormat());
    for (qsizetype i = 0; i < tailSamples; ++i)
        AppendSample(out, 0.0f, format.sampleFormat());
    return out;
}

QAudioFormat FormatOf(const Wave& wave)
{
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// The wave's own format when the device takes it, else the device's preferred one.
QAudioFormat PlaybackFormat(const QAudioDevice& device, const Wave& wave)
{
    const QAudioFormat own = FormatOf(wave);
    if (device.isFormatSupported(own))
        return own;
    QAudioFormat preferred = device.preferredFormat();
    if (!preferred.isValid())
        return own;
    return preferred;
}

QByteArray PlaybackData(const Wave& wave, const QAudioFormat& format)
{
    std::vector<float> samples = DecodeSamples(wave);
    samples = Resample(samples, wave.channels, wave.sampleRate, format.sampleRate());
    samples = Remix(samples, wave.channels, format.channelCount());
    return Encode(samples, format);
}


} // namespace

WavePlayer::WavePlayer(QObject* parent) : QObject(parent)
{
    release_.setSingleShot(true);
    connect(&release_, &QTimer::timeout, this, &WavePlayer::Stop);
}

WavePlayer::~WavePlayer()
{
    Stop();
}

int WavePlayer::Play(const QString& resourcePath)
{
    Stop();
    const std::optional<Wave> wave = LoadWave(resourcePath);
    if (!wave)
        return 0;
    const int duration = wave->DurationMs();

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return duration;
    const QAudioFormat format = PlaybackFormat(device, *wave);
    sink_ = new QAudioSink(device, format, this);
    auto* buffer = new QBuffer(sink_); // the sink reads it until the sink itself goes
    buffer->setData(PlaybackData(*wave, format));
    buffer->open(QIODevice::ReadOnly);
    sink_->start(buffer);
    release_.start(duration + kSilentTailMs + kReleaseMarginMs);
    return duration;
}

// Stopping closes the device stream at once, which cuts a sound still playing short. The sink
// is deleted from the event loop, since it lets pending events run while it is destroyed.
void WavePlayer::Stop()
{
    release_.stop();
    if (!sink_)
        return;
    sink_->stop();
    sink_->deleteLater();
    sink_ = nullptr;
}

} // namespace obrotki
