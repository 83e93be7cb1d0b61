// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file layer: fixed-size records read and written at the start of a file in the working
// directory. Every step is checked and a failure raises IoError.

#include <cstddef>
#include <optional>
#include <string>

namespace obrotki {

// The name under which a data file exists in the working directory, compared without regard
// to letter case (the files come from a case-insensitive file system). The exact name wins
// when several match; directories do not count.
std::optional<std::string> FindDataFile(const std::string& name);

enum class Access { ReadOnly, ReadWrite };

// Reads `size` bytes from the start of an existing file. A short file raises
// IoError(kEndOfFile) after the bytes that did arrive were stored in `record`.
void ReadRecord(const std::string& path, Access access, void* record, std::size_t size);

// Writes `size` bytes over the start of an existing file, keeping whatever follows them. The
// new contents replace the file through a synced copy, so a crash or a failing write never
// leaves a mix of the old and new record. Where the directory has no room or no permission for
// the copy, the record is written in place, as a full disk must not stop a game being saved.
void WriteRecord(const std::string& path, const void* record, std::size_t size);

// Creates the file with the record in it, or replaces the file of that name; the record is
// written under a temporary name first, so the real name never holds a half-written file.
void CreateRecordFile(const std::string& path, const void* record, std::size_t size);

} // namespace obrotki
