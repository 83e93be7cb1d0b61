// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The error kinds that leave a handler and reach the default error report. Their what() is
// a plain English text for logs and tools; the window layer words them for the player.

#include <stdexcept>
#include <string>

namespace obrotki {

// A failed open, create, read, write or close of a data file. Carries the OS error code
// (or kEndOfFile for a record that could not be read whole).
class IoError : public std::runtime_error {
public:
    static constexpr int kEndOfFile = 100;

    IoError(int code, const std::string& fileName);

    int Code() const { return code_; }
    const std::string& FileName() const { return fileName_; }

private:
    int code_;
    std::string fileName_;
};

// A scored game's progress that was not stored: the player's slot in the roster file shows
// her game gone on past it in another copy of the game, or another game begun there.
class GameWentOn : public std::runtime_error {
public:
    explicit GameWentOn(const std::string& windows1250Name);
    const std::string& Windows1250Name() const { return windows1250Name_; }

private:
    std::string windows1250Name_;
};

// A cell text that is not a decimal number, met while painting.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace obrotki
