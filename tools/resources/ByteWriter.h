// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Little-endian byte assembly for the binary resource formats (BMP, WAV, ICO) and saving the
// result to a file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace obrotki::tools {

class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value)
    {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value)
    {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    void Tag(const char (&fourCharacters)[5])
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<std::uint8_t>(fourCharacters[i]));
    }
    void Append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Writes the bytes, creating missing parent folders; throws std::runtime_error on failure.
void SaveBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The output folder named by the first command-line argument, or the current folder.
std::filesystem::path OutputFolder(int argc, char** argv);

} // namespace obrotki::tools
