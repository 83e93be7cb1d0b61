// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Mounts made by the fault tests: a read-only bind mount over a file or a directory, and a tiny
// tmpfs that fills up. The test process runs in a mount namespace of its own, so its mounts are
// seen by nobody else and go away with the process, even when it dies.

#include <filesystem>
#include <optional>
#include <string>

namespace obrotki::test {

// Called first thing in main, before any thread exists. Remembers why mounting is impossible
// (not root, no namespaces) so tests can skip with that reason.
void EnterPrivateMountNamespace();
// Empty when mounts can be made; otherwise the reason they cannot.
const std::optional<std::string>& MountsUnavailable();

class Mount {
public:
    // `path` (a file or a directory) becomes read-only, in place.
    static Mount ReadOnly(const std::filesystem::path& path);
    // A fresh tmpfs of `bytes` bytes on the directory `dir`.
    static Mount Tmpfs(const std::filesystem::path& dir, std::size_t bytes);
    // `source` appears, writable, at `target` (a file over a file), also inside a read-only mount.
    static Mount Bind(const std::filesystem::path& source, const std::filesystem::path& target);

    Mount(Mount&& other) noexcept;
    Mount& operator=(Mount&&) = delete;
    ~Mount();

private:
    explicit Mount(std::filesystem::path target) : target_(std::move(target)) {}
    std::filesystem::path target_;
};

} // namespace obrotki::test
