// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's history as CSV: UTF-8, a header row, then one row per solved board (its turns
// beside the par of its scramble), oldest first, with commas between the fields and quotes
// around a field that needs them. A name that a spreadsheet would take for a formula is
// written with a leading apostrophe.

#include "history/HistoryStore.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace obrotki {

QByteArray HistoryCsv(const std::vector<HistoryBoard>& boards);

// Writes the player's rows to `path`, whole or not at all, under a temporary name renamed over
// the file; returns why it failed, if it did. Nothing but a regular file (or nothing) at `path`
// is replaced.
std::optional<QString> ExportHistoryCsv(HistoryStore& store, const QString& player, const QString& path);

// The same export, telling `progress` how many rows of how many are done (at the start, every
// few hundred rows and before the file is written); when it returns false the export stops and
// nothing is written. It runs on the thread that made the store, like every call of the store;
// an export on a thread of its own makes its own store of the same file and folder.
using ExportProgress = std::function<bool(int done, int total)>;
struct ExportResult {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Written;
    QString failure; // Failed: why
};
ExportResult ExportHistoryCsv(HistoryStore& store, const QString& player, const QString& path,
                              const ExportProgress& progress);

} // namespace obrotki
