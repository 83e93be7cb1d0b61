// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/RecordBytes.h"

#include <algorithm>
#include <cassert>

namespace obrotki::record {

namespace {

// Turns integers and names into raw bytes at given offsets and back. The integer routines all go
// through one little-endian pair that shifts values byte by byte, so the stored order does not
// depend on the machine. No state is kept between calls. Callers must pass a span that holds the
// whole field, a condition checked by assert.
constexpr int kBitsPerByte = 8;

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width)
{
    assert(offset + width <= bytes.size());
    std::uint32_t value = 0;
    // Runs from the highest byte down. For the bytes 0x2C 0x01 the value is first 0x01, then
    // 0x012C, which is 300.
    for (std::size_t i = width; i-- > 0;)
        value = (value << kBitsPerByte) | bytes[offset + i];
    return value;
}

void WriteLittleEndian(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::uint32_t value)
{
    assert(offset + width <= bytes.size());
    for (std::size_t i = 0; i < width; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value);
        value >>= kBitsPerByte;
    }
}

} // namespace

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(ReadLittleEndian(bytes, offset, sizeof(std::uint16_t)));
}

void WriteU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value)
{
    WriteLittleEndian(bytes, offset, sizeof(std::uint16_t), value);
}

std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    // The bit pattern is kept, so four bytes of 0xFF read as -1.
    return static_cast<std::int32_t>(ReadLittleEndian(bytes, offset, sizeof(std::int32_t)));
}

void WriteI32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value)
{
    WriteLittleEndian(bytes, offset, sizeof(std::int32_t), static_cast<std::uint32_t>(value));
}

std::string ReadName(std::span<const std::uint8_t> field)
{
    assert(field.size() >= kNameFieldSize);
    const std::size_t length = std::min<std::size_t>(field[0], kMaxNameLength);
    return std::string(field.begin() + 1, field.begin() + 1 + static_cast<std::ptrdiff_t>(length));
}

void StoreName(std::span<std::uint8_t> field, std::string_view name)
{
    assert(field.size() >= kNameFieldSize);
    const std::size_t length = std::min<std::size_t>(name.size(), kMaxNameLength);
    field[0] = static_cast<std::uint8_t>(length);
    // Storing "AB" over "WXYZ" leaves "YZ" behind it in the field; the length byte 2 keeps
    // ReadName from returning them.
    std::copy_n(name.begin(), length, field.begin() + 1);
}

} // namespace obrotki::record
