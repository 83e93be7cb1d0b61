// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window module's entry points, called by the main window through
// HistoryWindowModule.

#include "ui/HistoryWindow.h"

extern "C" Q_DECL_EXPORT QDialog* obrotki_make_history_window(obrotki::HistoryStore* store, QWidget* parent)
{
    return new obrotki::THistoryWindow(*store, parent);
}

extern "C" Q_DECL_EXPORT void obrotki_present_history_window(QDialog* window, const QStringList* rosterNames,
                                                             const QString* current)
{
    static_cast<obrotki::THistoryWindow*>(window)->Present(*rosterNames, *current);
}
