// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh temporary directory made the working directory for the life of a test, and one for the
// game's state folder.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace obrotki::test {

class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

// A fresh folder of the test's own as XDG_STATE_HOME, where the game keeps its history, for the
// life of a test; the one before comes back after it.
class ScopedStateHome {
public:
    ScopedStateHome();
    ~ScopedStateHome();
    ScopedStateHome(const ScopedStateHome&) = delete;
    ScopedStateHome& operator=(const ScopedStateHome&) = delete;

    const std::filesystem::path& Path() const { return dir_; }

private:
    std::optional<std::string> previous_;
    std::filesystem::path dir_;
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

} // namespace obrotki::test
