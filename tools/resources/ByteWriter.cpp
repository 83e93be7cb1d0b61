// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/resources/ByteWriter.h"

#include <fstream>
#include <stdexcept>

namespace obrotki::tools {

// Puts finished bytes on disk, replacing an existing file, and picks the folder for the output;
// binary mode keeps newline bytes from being translated on Windows.
void SaveBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::filesystem::path OutputFolder(int argc, char** argv)
{
    // argv[0] is the program, so the folder is looked for from argc 2 on.
    return argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::current_path();
}

} // namespace obrotki::tools
