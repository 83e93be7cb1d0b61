// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the player's history lives: one "Historia.db" in the player's state folder serves every
// game folder, so no game folder holds a file the game did not always have. A history an older
// version of the game kept in a game folder is moved there at start-up.

#include <QString>

namespace obrotki {

// "${XDG_STATE_HOME:-~/.local/state}/obrotki/Historia.db". An XDG_STATE_HOME that is not an
// absolute path is passed over, as the base directory rules ask.
QString HistoryFilePath();

// Moves "Historia.db" found in `gameFolder`, with its journal, to `historyPath` through SQLite's
// backup API, which takes the rows still in the journal too; its rows belong to that game folder.
// When `historyPath` already holds a history, the old file's rows are added to it. The old file
// is removed once its rows are safe; when it cannot be read now (another copy of the game holds
// it), it stays for the next start. A file that is no database is moved as it is, to be set aside
// by the store. Nothing is said to the player.
void AdoptHistoryOfGameFolder(const QString& gameFolder, const QString& historyPath);

} // namespace obrotki
