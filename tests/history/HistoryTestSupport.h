// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the history tests share: a second connection to a history file, as another program
// would read it, and solved boards made in one line.

#include "core/RoundEvents.h"
#include "history/HistoryStore.h"

#include <QString>
#include <QVariant>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace obrotki::test {

using Row = std::vector<QVariant>;

// Runs one query on a connection of its own to `file` and returns every row.
std::vector<Row> QueryFile(const std::filesystem::path& file, const QString& sql);

// "Żółć" as the roster stores it.
inline const std::string kZolcWindows1250 = "\xAF\xF3\xB3\xE6";
inline const QString kZolc = QString::fromUtf8("Żółć");

SolvedBoard Scored(const std::string& windows1250Name, int slot, int boardNo, int seconds, int totalSeconds,
                   int turns = 3);
SolvedBoard Practice(int boardNo, int seconds, int turns = 3);

// A scored board of `player` at `when`, for writing straight into a store.
HistoryBoard Board(const QString& player, int boardNo, int seconds, const QDateTime& when, int totalSeconds = 0);

// Runs `statements` on a connection of its own to `file`, creating it if need be.
void RunOn(const std::filesystem::path& file, const std::vector<std::string>& statements);

// A file under the history's name that this game never wrote: a schema version it never used,
// tables missing or of another program. Each is set aside like a damaged file.
struct UnknownHistory {
    const char* what;
    bool freshTables; // made on a new history of the current schema first
    std::vector<std::string> statements;
};
inline void PrintTo(const UnknownHistory& history, std::ostream* out) { *out << history.what; }
const std::vector<UnknownHistory>& UnknownHistories();
void MakeUnknownHistory(const std::filesystem::path& file, const UnknownHistory& history);

} // namespace obrotki::test
