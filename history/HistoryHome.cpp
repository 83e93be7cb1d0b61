// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's place in the player's state folder, and the move of an older game folder's
// history there: copied by SQLite's backup API, its rows tagged with their folder by the store's
// schema step, added to a history already there, and only then removed from the game folder.

#include "history/HistoryHome.h"

#include "core/DataFile.h"
#include "core/Errors.h"
#include "history/HistoryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <sqlite3.h>

#include <array>
#include <chrono>

namespace obrotki {

namespace {

constexpr std::array<const char*, 3> kJournalSuffixes = {"", "-wal", "-shm"};
constexpr char kStateFolderName[] = "obrotki";
// Another copy of the game may be writing the old file; a longer wait leaves it for the next start.
constexpr int kSourceBusyTimeoutMs = 300;
// The rows of a game folder's history wait under this name beside the history they go into.
constexpr char kIncomingSuffix[] = ".dolaczana";
constexpr int kSqlitePrimaryCodeMask = 0xFF;
constexpr std::chrono::milliseconds kAdoptionLockWait{2000};

enum class Copy { Whole, NotADatabase, NotNow };

void RemoveWithJournal(const QString& path)
{
    for (const char* suffix : kJournalSuffixes)
        QFile::remove(path + QLatin1String(suffix));
}

// The database in `from`, with whatever its journal holds, as one file `to`.
Copy BackUp(const QString& from, const QString& to)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    int result = sqlite3_open_v2(QFile::encodeName(from).constData(), &source, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_open_v2(QFile::encodeName(to).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(source, kSourceBusyTimeoutMs);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
        if (backup && sqlite3_backup_finish(backup) != SQLITE_OK && result == SQLITE_DONE)
            result = sqlite3_errcode(target);
    }
    sqlite3_close_v2(source);
    sqlite3_close_v2(target);
    if (result == SQLITE_DONE)
        return Copy::Whole;
    const int primary = result & kSqlitePrimaryCodeMask;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Copy::NotADatabase : Copy::NotNow;
}

// A file that is no database keeps its bytes, for the store to set them aside where they lie.
bool CopyAsItIs(const QString& from, const QString& to)
{
    for (const char* suffix : kJournalSuffixes) {
        const QString file = from + QLatin1String(suffix);
        if (QFile::exists(file) && !QFile::copy(file, to + QLatin1String(suffix)))
            return false;
    }
    return true;
}

bool CopyHistory(const QString& from, const QString& to)
{
    RemoveWithJournal(to);
    const Copy copy = BackUp(from, to);
    if (copy == Copy::Whole)
        return true;
    RemoveWithJournal(to);
    if (copy == Copy::NotADatabase && CopyAsItIs(from, to))
        return true;
    RemoveWithJournal(to);
    return false;
}

// The incoming rows, tagged with their folder already, go into the history; the incoming file
// goes once they are there.
void AddIncoming(const QString& incoming, const QString& historyPath, const QString& folder)
{
    HistoryStore history(historyPath, folder);
    if (history.AddRowsOf(incoming))
        RemoveWithJournal(incoming);
}

// Copies the old history into the state folder, gives its rows their folder, and only then
// removes it.
void MoveHistory(const QString& old, const QString& historyPath, const QString& folder)
{
    const QString incoming = historyPath + QLatin1String(kIncomingSuffix);
    const bool adding = QFileInfo::exists(historyPath);
    const QString copy = adding ? incoming : historyPath;
    if (!CopyHistory(old, copy))
        return;
    // The schema step gives the rows their folder before the old file goes. A newer game's file,
    // or one that cannot be written here now, stays where it was.
    if (!HistoryStore(copy, folder).IsAvailable()) {
        RemoveWithJournal(copy);
        return;
    }
    RemoveWithJournal(old);
    if (adding)
        AddIncoming(incoming, historyPath, folder);
}

} // namespace

QString HistoryFilePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QLatin1String("/.local/state");
    return QDir(state).filePath(QLatin1String(kStateFolderName) + QLatin1Char('/') + QLatin1String(kHistoryFileName));
}

void AdoptHistoryOfGameFolder(const QString& gameFolder, const QString& historyPath)
{
    const QFileInfo old(QDir(gameFolder).filePath(QLatin1String(kHistoryFileName)));
    const QString folder = QDir(gameFolder).canonicalPath();
    if (!old.isFile()) {
        // Rows left waiting by a start that ended after the old file was removed.
        if (const QString incoming = historyPath + QLatin1String(kIncomingSuffix); QFileInfo::exists(incoming))
            AddIncoming(incoming, historyPath, folder);
        return;
    }
    if (QFileInfo(historyPath).canonicalFilePath() == old.canonicalFilePath())
        return;
    if (!QDir().mkpath(QFileInfo(historyPath).absolutePath()))
        return;
    // Two copies of the game started at once in one folder move its history once: the second
    // finds the old file gone. One stuck longer leaves the move to a later start.
    try {
        const RecordLock lock(QFile::encodeName(historyPath).toStdString(), kAdoptionLockWait);
        if (QFileInfo::exists(old.filePath()))
            MoveHistory(old.filePath(), historyPath, folder);
    } catch (const IoError&) {
    }
}

} // namespace obrotki
