// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's data folder that the launcher could not make or write. The launcher starts the
// program anyway, naming the folder in OBROTKI_DATA_FOLDER_ERROR, so a player who started the
// game from the desktop menu reads why it does not run in a message box rather than on a
// terminal nobody sees; the program then shows only that box and ends when it is closed.

#include <QString>

class QMessageBox;

namespace obrotki {

// The folder the launcher reports as unusable; empty when it reports none.
QString UnusableDataFolder();

// The text of the message about `folder`, in the application's language.
QString DataFolderErrorText(const QString& folder);

// Opens the message box "DataFolderError" about `folder`; closing it ends the event loop with
// status 1. Returns at once.
QMessageBox* OpenDataFolderError(const QString& folder);

} // namespace obrotki
