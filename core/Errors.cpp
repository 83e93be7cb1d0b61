// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Errors.h"

#include <cstring>

namespace obrotki {

namespace {

std::string IoErrorText(int code, const std::string& fileName)
{
    // kEndOfFile is this program's own code, not an errno value, so it is worded here before
    // strerror could give it some unrelated text: code 100 on "Stat.dat" reads "I/O error 100:
    // Read beyond end of file (Stat.dat)".
    const std::string reason = code == IoError::kEndOfFile ? "Read beyond end of file" : std::strerror(code);
    return "I/O error " + std::to_string(code) + ": " + reason + " (" + fileName + ")";
}

} // namespace

IoError::IoError(int code, const std::string& fileName)
    : std::runtime_error(IoErrorText(code, fileName)), code_(code), fileName_(fileName)
{
}

// The name goes into what() byte for byte, unconverted, so a display in another encoding must
// convert it.
GameWentOn::GameWentOn(const std::string& windows1250Name)
    : std::runtime_error("the game of '" + windows1250Name + "' went on in another copy of the game; its progress was not stored"),
      windows1250Name_(windows1250Name)
{
}

ConvertError::ConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value"), text_(text)
{
}

} // namespace obrotki
