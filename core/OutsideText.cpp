// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/OutsideText.h"

namespace obrotki {

namespace {

constexpr char kEllipsis[] = "\u2026";

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A C1 control (U+0080 ... U+009F) in UTF-8: some terminals take U+009B for the start of an
// escape sequence.
bool IsC1Control(std::string_view text)
{
    return text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when it starts with a
// byte that begins none (a stray continuation, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    if (byte < 0x80)
        return 1;
    if ((byte & 0xE0) == 0xC0) {
        length = 2;
        code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        length = 3;
        code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        length = 4;
        code = byte & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(next))
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

void AppendEscaped(unsigned char byte, std::string& out)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

bool HoldsControlCharacter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsControl(static_cast<unsigned char>(text[i])) || IsC1Control(text.substr(i)))
            return true;
    return false;
}

std::string ShortExcerpt(std::string_view text, std::size_t length)
{
    std::string out;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == length)
            return out + kEllipsis;
        const auto byte = static_cast<unsigned char>(text[0]);
        const std::size_t sequence = SequenceLength(text);
        if (sequence == 0 || IsControl(byte)) {
            AppendEscaped(byte, out);
            text.remove_prefix(1);
        } else if (IsC1Control(text)) {
            AppendEscaped(static_cast<unsigned char>(text[1]), out); // the code point, U+0080 ... U+009F
            text.remove_prefix(2);
        } else if (byte == '\\') {
            out += "\\\\";
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, sequence));
            text.remove_prefix(sequence);
        }
        ++characters;
    }
    return out;
}

} // namespace obrotki
