// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV export on a thread of its own.

#include "ui/history/HistoryExportJob.h"

#include <utility>

namespace obrotki {

HistoryExportJob::HistoryExportJob(const HistoryStore& store, QString player, QString path, ExportObserver observer,
                                   QObject* parent)
    : QObject(parent), historyPath_(store.Path()), folder_(store.Folder()), player_(std::move(player)),
      path_(std::move(path)), observer_(std::move(observer))
{
}

HistoryExportJob::~HistoryExportJob()
{
    Cancel();
    if (thread_.joinable())
        thread_.join();
}

void HistoryExportJob::Start() { thread_ = std::thread([this] { Run(); }); }

void HistoryExportJob::Cancel() { cancelled_.store(true); }

// A store serves the thread that made it: this one makes its own, which it closes before it
// reports the end.
void HistoryExportJob::Run()
{
    ExportResult result;
    {
        HistoryStore reader(historyPath_, folder_, HistoryAccess::Reader);
        result = ExportHistoryCsv(reader, player_, path_, [this](int done, int total) {
            if (observer_)
                observer_(done, total);
            emit Progressed(done, total);
            return !cancelled_.load();
        });
    }
    emit Finished(static_cast<int>(result.outcome), result.failure);
}

} // namespace obrotki
