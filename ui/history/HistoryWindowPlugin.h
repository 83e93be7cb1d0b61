// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the main window sees of the history window, which lives in a Qt plug-in of its own
// (libobrotki_history_window.so, with Qt Charts) loaded when the window is first opened.

#include <QObject>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace obrotki {

class HistoryStore;

// The plug-in's interface. The window crosses the plug-in's edge as the QDialog it is: the
// program never names its class, whose code and type information live in the plug-in.
class HistoryWindowPlugin {
public:
    virtual ~HistoryWindowPlugin() = default;
    virtual QDialog* MakeWindow(HistoryStore& store, QWidget* parent) = 0;
    // THistoryWindow::Present on a window this plug-in made.
    virtual void Present(QDialog& window, const QStringList& rosterNames, const QString& current) = 0;
};

// The plug-in's file name in the program's directory, without its prefix and suffix.
inline constexpr char kHistoryWindowPlugin[] = "obrotki_history_window";

} // namespace obrotki

#define ObrotkiHistoryWindowPlugin_iid "io.github.obrotki.Obrotki.HistoryWindowPlugin/1.0"
Q_DECLARE_INTERFACE(obrotki::HistoryWindowPlugin, ObrotkiHistoryWindowPlugin_iid)
