// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace obrotki::fuzz {

namespace {

// Gives the fuzz harnesses their failure check, scratch directory and file helpers. The handler
// sits in a function-local static handed out by reference, so SetCheckFailureHandler replaces it
// for the whole process and Check calls whichever is current when a condition is false. The
// default aborts, which libFuzzer records as a crash. Relative file names resolve against the
// working directory, so EnterEmptyWorkDir has to run before a harness writes its files.
CheckFailureHandler& Handler()
{
    static CheckFailureHandler handler = [](const std::string& what) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
        std::abort();
    };
    return handler;
}

std::filesystem::path MakeWorkDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "obrotki-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Leaves nothing behind when the process ends normally.
struct WorkDir {
    std::filesystem::path path = MakeWorkDir();
    ~WorkDir()
    {
        // The error_code overload reports failure without throwing; an exception leaving this
        // destructor would terminate the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

void SetCheckFailureHandler(CheckFailureHandler handler) { Handler() = std::move(handler); }

void Check(bool condition, const std::string& what)
{
    if (!condition)
        Handler()(what);
}

void EnterEmptyWorkDir()
{
    static WorkDir dir;
    // Set on every call, since the caller may have changed directory in between, as the corpus
    // test does after each case.
    std::filesystem::current_path(dir.path);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        std::filesystem::remove_all(entry.path());
}

std::optional<Bytes> ReadWholeFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& name, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> WorkDirEntries()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow: 0xC5 >> 5 is 6, so one. -1 marks
        // a byte that cannot start a character.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // Stops the loop below from reading past the end: a lone 0xC5 leaves 1 byte and wants 1
        // more, and 1 <= 1 rejects it.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra))
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) >> 6) != 0x2)
                return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace obrotki::fuzz
