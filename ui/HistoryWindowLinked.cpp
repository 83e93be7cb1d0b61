// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into programs that carry the history window themselves (the tests): names its entry
// points before main, so the main window makes it without loading the module.

#include "ui/HistoryWindow.h"
#include "ui/HistoryWindowModule.h"

extern "C" QDialog* obrotki_make_history_window(obrotki::HistoryStore* store, QWidget* parent);
extern "C" void obrotki_present_history_window(QDialog* window, const QStringList* rosterNames, const QString* current);

namespace {

const bool registered = [] {
    obrotki::SetLinkedHistoryWindow(&obrotki_make_history_window, &obrotki_present_history_window);
    return true;
}();

} // namespace
