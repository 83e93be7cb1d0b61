// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history/HistoryWindowMaker.h"

#include "ui/history/HistoryWindow.h"

namespace obrotki {

// Hands the history window out as a plain QDialog, which Present later takes back to fill and
// show.
QDialog* HistoryWindowMaker::MakeWindow(HistoryStore& store, QWidget* parent)
{
    return new THistoryWindow(store, parent);
}

void HistoryWindowMaker::Present(QDialog& window, const QStringList& rosterNames, const QString& current)
{
    // The cast is not checked at run time: `window` must be a THistoryWindow, as MakeWindow
    // returns.
    static_cast<THistoryWindow&>(window).Present(rosterNames, current);
}

} // namespace obrotki
