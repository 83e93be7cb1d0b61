// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Names.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace obrotki {

namespace {

// Converts player names between UTF-8 and single Windows-1250 bytes. Encoding goes one code point
// at a time through EncodeOne, which serves both the storable test and the text conversion, so the
// two agree on which characters are allowed. Decoding takes the whole run of bytes at once. The
// converters are made anew in each call, so nothing is carried from one call to the next.
constexpr const char* kCodePage = "windows-1250";
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsControlOrInvalid(char32_t ch)
{
    // Surrogates and values above the last code point are no characters, so they are refused
    // before a category is looked up.
    if (ch > kLastCodePoint || QChar::isSurrogate(ch))
        return true;
    return QChar::category(ch) == QChar::Other_Control;
}

std::optional<char> EncodeOne(char32_t ch)
{
    if (IsControlOrInvalid(ch))
        return std::nullopt;
    QStringEncoder encoder(kCodePage);
    const QByteArray bytes = encoder.encode(QString::fromUcs4(&ch, 1));
    // For example U+0141 gives the single byte 0xA3 and passes on to the check below.
    if (encoder.hasError() || bytes.size() != 1)
        return std::nullopt;
    // Only a character that comes back as itself is stored: a best-fit look-alike would
    // silently change the name.
    QStringDecoder decoder(kCodePage);
    const QList<uint> back = QString(decoder.decode(bytes)).toUcs4();
    if (back.size() != 1 || back.front() != ch)
        return std::nullopt;
    return bytes.front();
}

} // namespace

bool IsWindows1250Storable(char32_t ch)
{
    return EncodeOne(ch).has_value();
}

std::optional<std::string> Utf8ToWindows1250(std::string_view utf8)
{
    // Stateless makes a sequence cut off at the end of the text an error instead of being held for
    // a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (decoder.hasError())
        return std::nullopt;
    std::string bytes;
    for (const uint ch : text.toUcs4()) {
        const std::optional<char> byte = EncodeOne(ch);
        // One character that cannot be stored refuses the whole text; an empty text gives an empty
        // string, not nullopt.
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string Windows1250ToUtf8(std::string_view bytes)
{
    QStringDecoder decoder(kCodePage);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toUtf8().toStdString();
}

} // namespace obrotki
