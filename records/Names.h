// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Player names are kept in the files as Windows-1250 bytes, one byte per character; the
// windows show them as Unicode. These are the only conversions between the two.

#include <optional>
#include <string>
#include <string_view>

namespace obrotki {

// True for a printable character that Windows-1250 stores and gives back unchanged.
bool IsWindows1250Storable(char32_t ch);

// The Windows-1250 bytes of a UTF-8 text, or nullopt when the text is not valid UTF-8 or
// holds a character that cannot be stored (never a substitute byte).
std::optional<std::string> Utf8ToWindows1250(std::string_view utf8);

// The UTF-8 text of Windows-1250 bytes as read from a file.
std::string Windows1250ToUtf8(std::string_view bytes);

} // namespace obrotki
