// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the main window needs of the history window's texts without loading the window (which
// lives in a module of its own): the players' names, the notices about the history file, and
// the par's wording (ui/widgets/ParText.h).

#include "core/RoundController.h"
#include "history/HistoryStore.h"
#include "ui/widgets/ParText.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace obrotki {

// The players' names, as the window shows them.
QStringList PlayerNames(const std::vector<ListedPlayer>& players);
// What the player reads about a history that was set aside or turned off.
QString HistoryNoticeText(const HistoryNotice& notice);

} // namespace obrotki
