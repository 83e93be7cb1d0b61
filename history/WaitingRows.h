// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rows that waited for a busy history until the game quit, kept in a small file beside the
// history (never in a game folder) and written at the next start: the file's form.

#include "history/HistoryStore.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace obrotki {

// What waited for the history at quit.
struct WaitingWrites {
    std::vector<WaitingRow> rows;
    std::optional<WaitingPar> par;
};

// The kept rows as JSON, and back; a file that is not such a document gives nothing.
QByteArray WaitingWritesToJson(const WaitingWrites& writes);
WaitingWrites WaitingWritesFromJson(const QByteArray& json);

} // namespace obrotki
