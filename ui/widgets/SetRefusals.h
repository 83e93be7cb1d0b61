// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why a board set is refused, in the player's language: the board editor and the board sets
// window say it alike, the board, the cell and the line of the text where there is one.

#include <QString>

#include <exception>

namespace obrotki {

namespace boards {
class SetRefused;
}

// The reason alone: what is wrong.
QString SetRefusalReason(const boards::SetRefused& refused);
// Where it lies (the line of the text, the board and its cell), then the reason, on one line.
QString SetRefusalText(const boards::SetRefused& refused);
// SetRefusalText for a refused set, the default error report's text (ErrorText) for any other error.
QString SetErrorText(std::exception_ptr error);

} // namespace obrotki
