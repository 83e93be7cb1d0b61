// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the main window needs of the history window's texts without loading the window (which
// lives in a module of its own): the roster's names and the notices about the history file.

#include "history/HistoryStore.h"

#include <QString>
#include <QStringList>

namespace obrotki {

class Roster;

// The names in the roster, in slot order, as the window shows them.
QStringList RosterPlayerNames(const Roster& roster);
// What the player reads about a history that was set aside or turned off.
QString HistoryNoticeText(const HistoryNotice& notice);

} // namespace obrotki
