// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lets assistive technology read a StringGrid as a table: its first row gives the column
// headers, the rows below it are the table's rows, and every cell is named by its text.
#pragma once

namespace obrotki {

// Registers the accessibility factory for StringGrid with Qt; later calls do nothing.
void InstallStringGridAccessibility();

} // namespace obrotki
