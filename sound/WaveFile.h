// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The embedded WAV files read into memory: the format, the samples and the duration. Qt Core
// only, so the game knows how long a sound lasts without loading the player.

#include <QByteArray>
#include <QString>

#include <optional>

namespace obrotki {

// The parts of a RIFF WAVE file that playing it needs.
struct Wave {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray data;

    int BytesPerFrame() const { return channels * bitsPerSample / 8; }
    int FrameCount() const { return BytesPerFrame() > 0 ? int(data.size() / BytesPerFrame()) : 0; }
    int DurationMs() const
    {
        const qint64 bytesPerSecond = qint64(sampleRate) * BytesPerFrame();
        return bytesPerSecond > 0 ? int((qint64(data.size()) * 1000 + bytesPerSecond / 2) / bytesPerSecond) : 0;
    }
};

// An 8- or 16-bit PCM wave file; nothing when the bytes are not one.
std::optional<Wave> ParseWave(const QByteArray& bytes);
// The wave file at resourcePath (e.g. ":/sounds/Ruch.wav"); nothing when it is missing or not one.
std::optional<Wave> LoadWave(const QString& resourcePath);

} // namespace obrotki
