// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace obrotki {

namespace {

// Turns the bytes of a RIFF WAVE file into a Wave. LoadWave reads the whole file and hands it to
// ParseWave, which walks the chunks, lets ReadFormatChunk fill in the format and copies the
// samples. The two chunks may come in either order, but both must be there.
constexpr quint16 kPcmFormatTag = 1;

// Neither reader checks bounds; the caller must have made sure that the bytes are there.
quint16 U16At(const QByteArray& bytes, qsizetype offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); }
quint32 U32At(const QByteArray& bytes, qsizetype offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); }

bool ReadFormatChunk(const QByteArray& bytes, qsizetype offset, quint32 size, Wave& wave)
{
    constexpr quint32 kMinimumFmtSize = 16;
    // The size is tested first: ParseWave has shown that the chunk fits, so 16 bytes cover the
    // reads up to offset + 15.
    if (size < kMinimumFmtSize || U16At(bytes, offset) != kPcmFormatTag)
        return false;
    wave.channels = U16At(bytes, offset + 2);
    wave.sampleRate = int(U32At(bytes, offset + 4));
    wave.bitsPerSample = U16At(bytes, offset + 14);
    return true;
}

} // namespace

// Walks the chunks after the "RIFF....WAVE" header; chunks of odd length carry a pad byte.
std::optional<Wave> ParseWave(const QByteArray& bytes)
{
    constexpr qsizetype kRiffHeaderSize = 12;
    constexpr qsizetype kChunkHeaderSize = 8;
    if (bytes.size() < kRiffHeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    bool haveData = false;
    for (qsizetype offset = kRiffHeaderSize; offset + kChunkHeaderSize <= bytes.size();) {
        const QByteArray id = bytes.mid(offset, 4);
        const quint32 size = U32At(bytes, offset + 4);
        const qsizetype body = offset + kChunkHeaderSize;
        // The loop condition keeps this difference from being negative, so the cast cannot wrap.
        if (size > quint64(bytes.size() - body))
            return std::nullopt;
        if (id == "fmt ")
            haveFormat = ReadFormatChunk(bytes, body, size, wave);
        else if (id == "data") {
            wave.data = bytes.mid(body, size);
            haveData = true;
        }
        // A body of 5 bytes moves the offset 8 + 5 + 1 = 14 in all.
        offset = body + size + (size % 2);
    }
    const bool supportedDepth = wave.bitsPerSample == 8 || wave.bitsPerSample == 16;
    if (!haveFormat || !haveData || !supportedDepth || wave.channels < 1 || wave.sampleRate < 1)
        return std::nullopt;
    return wave;
}

std::optional<Wave> LoadWave(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseWave(file.readAll());
}

} // namespace obrotki
