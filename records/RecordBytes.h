// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Fields of the roster and ranking records, read and written at explicit byte offsets:
// little-endian integers and the name field (a length byte followed by the characters).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace obrotki {

constexpr int kMaxNameLength = 8;

namespace record {

// The name field: one length byte, then room for kMaxNameLength character bytes.
constexpr std::size_t kNameFieldSize = 1 + kMaxNameLength;

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset);
void WriteU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value);
std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset);
void WriteI32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value);

// The name held in a name field. A damaged length byte above kMaxNameLength counts as
// kMaxNameLength, so the name never reaches past its field.
std::string ReadName(std::span<const std::uint8_t> field);
// Stores a name, cut to kMaxNameLength characters, by writing the length byte and that many
// characters only; the bytes after them keep what they held.
void StoreName(std::span<std::uint8_t> field, std::string_view name);

} // namespace record
} // namespace obrotki
