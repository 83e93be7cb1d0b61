// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text that comes from outside the game (a line of a set file, a file name, an argument) as the
// game may quote it to the player: short, valid UTF-8, and with no control character that
// could move a terminal's cursor or break a message box's lines.

#include <cstddef>
#include <string>
#include <string_view>

namespace obrotki {

// How many characters of outside text a message quotes.
inline constexpr std::size_t kExcerptLength = 60;

bool IsValidUtf8(std::string_view text);
// Whether the text holds a control character: NUL and the other C0 controls, DEL, or a C1
// control in UTF-8.
bool HoldsControlCharacter(std::string_view text);

// At most `length` characters of `text`, followed by "…" when it was cut. Control characters
// (those of HoldsControlCharacter, a C1 control as its code point) and bytes that are no part
// of valid UTF-8 are written as \xNN (a backslash as \\), so the excerpt is plain, printable
// UTF-8 whatever the text held.
std::string ShortExcerpt(std::string_view text, std::size_t length = kExcerptLength);

} // namespace obrotki
