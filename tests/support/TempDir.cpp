// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace obrotki::test {

namespace {

// Gives a test its own directory under the system's temporary one, either as working directory or
// as XDG_STATE_HOME, and puts the earlier state back on destruction. Both are process-wide, so
// nested guards must end in reverse order. mkdtemp replaces the X's in place, so the pattern
// becomes the path.
std::filesystem::path MakeTemporaryDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "obrotki-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

} // namespace

ScopedWorkDir::ScopedWorkDir() : previous_(std::filesystem::current_path()), dir_(MakeTemporaryDirectory())
{
    std::filesystem::current_path(dir_);
}

ScopedWorkDir::~ScopedWorkDir()
{
    // Leaves the directory before it is deleted.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // A test may have taken away the owner's rights, which would block the removal; the error code
    // keeps the destructor from throwing.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
}

ScopedStateHome::ScopedStateHome() : dir_(MakeTemporaryDirectory())
{
    // An unset variable leaves previous_ empty, so the destructor unsets it again.
    if (const char* previous = std::getenv("XDG_STATE_HOME"))
        previous_ = previous;
    ::setenv("XDG_STATE_HOME", dir_.c_str(), 1);
}

ScopedStateHome::~ScopedStateHome()
{
    if (previous_)
        ::setenv("XDG_STATE_HOME", previous_->c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace obrotki::test
