// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard's cursor on the active junctions of a board: where an arrow key moves it.

#include "core/Junctions.h"

namespace obrotki {

enum class CursorStep { Left, Right, Up, Down };

// The nearest active junction from `from` in the direction of the step: the nearest one in the
// same row (or column) when there is one, otherwise the closest one beyond (fewest rows and
// columns away, then the one nearest the line of the step, then the lowest number). Returns
// `from` when no active junction lies that way.
int NextCursor(const TActiveJunctions& active, int from, CursorStep step);

// Where the cursor stands when a board is set up: the lowest-numbered active junction, or 0.
int FirstCursor(const TActiveJunctions& active);

} // namespace obrotki
