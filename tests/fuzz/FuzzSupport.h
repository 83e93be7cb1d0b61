// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the fuzz harnesses share: a scratch working directory, whole-file reads and writes, and
// the check that turns a broken rule into a crash the fuzzer records (or a test failure when the
// corpus is replayed under GoogleTest).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace obrotki::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Called with the text of a failed check; it must not return. The default prints and aborts.
using CheckFailureHandler = std::function<void(const std::string&)>;
void SetCheckFailureHandler(CheckFailureHandler handler);
void Check(bool condition, const std::string& what);

// Makes a private temporary directory the working directory (once per process) and empties it.
void EnterEmptyWorkDir();

std::optional<Bytes> ReadWholeFile(const std::string& name);
void WriteWholeFile(const std::string& name, std::span<const std::uint8_t> bytes);
// The names of all entries of the working directory, sorted.
std::vector<std::string> WorkDirEntries();

// True when the bytes are well-formed UTF-8.
bool IsUtf8(const std::string& text);

} // namespace obrotki::fuzz
