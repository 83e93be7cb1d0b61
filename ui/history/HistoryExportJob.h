// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The CSV export of a player's history on a thread of its own, so that the window that started
// it goes on answering the player. The thread reads through a store of its own, a reader of the
// file the game's store has checked, and tells how far it is and how it ended by signals, which
// reach the job's receivers on their own thread.

#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace obrotki {

// Hears each progress report on the export's thread, before the export goes on.
using ExportObserver = std::function<void(int done, int total)>;

class HistoryExportJob : public QObject {
    Q_OBJECT

public:
    HistoryExportJob(const HistoryStore& store, QString player, QString path, ExportObserver observer = {},
                     QObject* parent = nullptr);
    // Cancels the export and waits for its thread, which stops at its next report: a few hundred
    // rows, or the write of the file, away.
    ~HistoryExportJob() override;
    HistoryExportJob(const HistoryExportJob&) = delete;
    HistoryExportJob& operator=(const HistoryExportJob&) = delete;

    void Start();
    // The export stops at its next report and ends Cancelled, leaving nothing behind; an export
    // past its last report ends as it would have.
    void Cancel();
    bool IsCancelled() const { return cancelled_.load(); }

signals:
    void Progressed(int done, int total);
    // `outcome`: an ExportResult::Outcome; `failure` says why, when it failed.
    void Finished(int outcome, const QString& failure);

private:
    void Run();

    const QString historyPath_;
    const QString folder_;
    const QString player_;
    const QString path_;
    const ExportObserver observer_;
    std::atomic<bool> cancelled_ = false;
    std::thread thread_;
};

} // namespace obrotki
