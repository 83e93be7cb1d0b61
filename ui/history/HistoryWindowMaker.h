// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The history window plug-in: makes and presents THistoryWindow.

#include "ui/history/HistoryWindowPlugin.h"

#include <QObject>

namespace obrotki {

class HistoryWindowMaker : public QObject, public HistoryWindowPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ObrotkiHistoryWindowPlugin_iid)
    Q_INTERFACES(obrotki::HistoryWindowPlugin)

public:
    QDialog* MakeWindow(HistoryStore& store, QWidget* parent) override;
    void Present(QDialog& window, const QStringList& rosterNames, const QString& current) override;
};

} // namespace obrotki
