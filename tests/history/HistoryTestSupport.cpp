// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history tests' own connection to the file, their solved boards, and files that are no
// history of this game.

#include "tests/history/HistoryTestSupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace obrotki::test {

// Throws std::runtime_error with the driver's own text when the file can't be opened or the query
// fails, so a broken query never passes for an empty result, which is an empty vector.
std::vector<Row> QueryFile(const std::filesystem::path& file, const QString& sql)
{
    // Qt keeps connections by name and replaces one added under a name already in use, so each
    // call counts up: history-test-1, then history-test-2.
    static int connections = 0;
    const QString name = QStringLiteral("history-test-%1").arg(++connections);
    // Declared outside the block below so that the rows outlive the connection. The block ends the
    // query and the database handle first, since removeDatabase needs a connection nobody still
    // uses.
    std::vector<Row> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(file.string()));
        // Has to be set before open() to take effect. Read-only also means that a missing file is
        // an error here instead of being created empty.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery query(db);
        if (!query.exec(sql))
            throw std::runtime_error(query.lastError().text().toStdString());
        while (query.next()) {
            Row row;
            for (int column = 0; column < query.record().count(); ++column)
                row.push_back(query.value(column));
            rows.push_back(row);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

SolvedBoard Scored(const std::string& windows1250Name, int slot, int boardNo, int seconds, int totalSeconds, int turns)
{
    SolvedBoard board;
    board.boardNo = boardNo;
    board.seconds = seconds;
    board.turns = turns;
    board.windows1250Name = windows1250Name;
    board.slot = slot;
    // The total is kept in 16 bits: 65535 is the largest that survives, and 65536 would become 0.
    board.totalSeconds = static_cast<std::uint16_t>(totalSeconds);
    return board;
}

SolvedBoard Practice(int boardNo, int seconds, int turns)
{
    SolvedBoard board;
    board.boardNo = boardNo;
    board.seconds = seconds;
    board.turns = turns;
    board.practice = true;
    return board;
}

// Turns and slot are fixed at 4 and 1; a test that needs others changes the returned board, as the
// untimed one does with its 17 turns.
HistoryBoard Board(const QString& player, int boardNo, int seconds, const QDateTime& when, int totalSeconds)
{
    HistoryBoard board;
    board.player = player;
    board.boardNo = boardNo;
    board.seconds = seconds;
    board.turns = 4;
    board.solvedAt = when;
    board.slot = 1;
    board.totalSeconds = static_cast<std::uint16_t>(totalSeconds);
    return board;
}

// All statements share one connection, so a BEGIN and COMMIT in the list span those between them.
// The first failure throws and the rest are not run.
void RunOn(const std::filesystem::path& file, const std::vector<std::string>& statements)
{
    static int connections = 0;
    const QString name = QStringLiteral("history-test-writer-%1").arg(++connections);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(file.string()));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        for (const std::string& statement : statements) {
            // The SQLite driver takes one statement per exec, so each list entry must hold exactly
            // one; a whole CREATE TRIGGER with its inner semicolons counts as one.
            QSqlQuery query(db);
            if (!query.exec(QString::fromStdString(statement)))
                throw std::runtime_error(statement + ": " + query.lastError().text().toStdString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

const std::vector<UnknownHistory>& UnknownHistories()
{
    static const std::vector<UnknownHistory> histories = {
        {"version -1 without tables", false, {"PRAGMA user_version = -1"}},
        {"the least version without tables", false, {"PRAGMA user_version = -2147483648"}},
        {"version -1 with the tables", true, {"PRAGMA user_version = -1"}},
        {"version 2 without tables", false, {"PRAGMA user_version = 2"}},
        {"the current version without tables", true, {"DROP TABLE boards", "DROP TABLE games"}},
        {"the current version without the boards", true, {"DROP TABLE boards"}},
        {"a newer version without tables", false, {"PRAGMA user_version = 1000"}},
        {"a newer version of another program", false, {"CREATE TABLE recipes (name TEXT)", "PRAGMA user_version = 1000"}},
        {"another program's tables of the same names", false,
         {"CREATE TABLE games (name TEXT)", "CREATE TABLE boards (name TEXT)", "PRAGMA user_version = 3"}},
        {"another program's database", false, {"CREATE TABLE recipes (name TEXT)"}},
    };
    return histories;
}

// The tables must exist before the statements run: "DROP TABLE boards" on an empty file would fail
// and throw. The temporary store is destroyed before RunOn opens the file.
void MakeUnknownHistory(const std::filesystem::path& file, const UnknownHistory& history)
{
    if (history.freshTables)
        HistoryStore(QString::fromStdString(file.string())).IsAvailable();
    RunOn(file, history.statements);
}

} // namespace obrotki::test
