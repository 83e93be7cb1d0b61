// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/faults/PrivateMounts.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <utility>

namespace obrotki::test {

namespace {

std::optional<std::string>& Unavailable()
{
    static std::optional<std::string> reason = std::string("the private mount namespace was not entered");
    return reason;
}

void MountChecked(const char* source, const std::filesystem::path& target, const char* type, unsigned long flags,
                  const char* options)
{
    if (::mount(source, target.c_str(), type, flags, options) != 0)
        throw std::runtime_error("mount " + target.string() + ": " + std::strerror(errno));
}

// A mount over the working directory is seen only by entering the directory again.
void ReenterWorkDir() { std::filesystem::current_path(std::filesystem::current_path()); }

} // namespace

void EnterPrivateMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        Unavailable() = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
        return;
    }
    // Nothing mounted from here on may travel back to the rest of the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        Unavailable() = std::string("making / private: ") + std::strerror(errno);
        return;
    }
    Unavailable().reset();
}

const std::optional<std::string>& MountsUnavailable() { return Unavailable(); }

Mount Mount::ReadOnly(const std::filesystem::path& path)
{
    const std::filesystem::path target = std::filesystem::absolute(path).lexically_normal();
    MountChecked(target.c_str(), target, nullptr, MS_BIND, nullptr);
    Mount mount(target);
    MountChecked(nullptr, target, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    ReenterWorkDir();
    return mount;
}

Mount Mount::Tmpfs(const std::filesystem::path& dir, std::size_t bytes)
{
    const std::string options = "size=" + std::to_string(bytes);
    const std::filesystem::path target = std::filesystem::absolute(dir);
    MountChecked("obrotki-full", target, "tmpfs", 0, options.c_str());
    ReenterWorkDir();
    return Mount(target);
}

Mount Mount::Bind(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const std::filesystem::path where = std::filesystem::absolute(target);
    MountChecked(std::filesystem::absolute(source).c_str(), where, nullptr, MS_BIND, nullptr);
    Mount mount(where);
    // A bind mount takes the read-only flag of the mount it comes from; this one writes.
    MountChecked(nullptr, where, nullptr, MS_REMOUNT | MS_BIND, nullptr);
    return mount;
}

Mount::Mount(Mount&& other) noexcept : target_(std::exchange(other.target_, {})) {}

Mount::~Mount()
{
    if (!target_.empty())
        ::umount2(target_.c_str(), MNT_DETACH);
}

} // namespace obrotki::test
