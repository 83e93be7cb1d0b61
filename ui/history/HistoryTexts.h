// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the main window needs of the history window's texts without loading the window (which
// lives in a module of its own): the players' names, the notices about the history file and the
// par's wording.

#include "core/RoundController.h"
#include "history/HistoryStore.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace obrotki {

// The players' names, as the window shows them.
QStringList PlayerNames(const std::vector<ListedPlayer>& players);
// What the player reads about a history that was set aside or turned off.
QString HistoryNoticeText(const HistoryNotice& notice);

// A par as both windows show it: the number when it is proven shortest, "≤" before it when a
// shorter answer may exist. Inline, as the history window's module has it without this file's
// library.
inline QString ParText(const ScramblePar& par)
{
    return par.proven ? QString::number(par.moves) : QStringLiteral("\u2264%1").arg(par.moves);
}

} // namespace obrotki
