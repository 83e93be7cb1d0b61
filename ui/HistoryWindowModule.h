// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The history window lives in a module of its own (libobrotki_history_window.so, with Qt
// Charts), loaded when the window is first opened. The module exports two functions with C
// linkage: one makes the window, one presents it.

#include <QStringList>

class QDialog;
class QWidget;

namespace obrotki {

class HistoryStore;

// The window crosses the module's edge as the QDialog it is: the program never names its class,
// whose code and type information live in the module.
using HistoryWindowMaker = QDialog* (*)(HistoryStore* store, QWidget* parent);
using HistoryWindowPresenter = void (*)(QDialog* window, const QStringList* rosterNames, const QString* current);

// Makes the window, loading the module on the first call; throws when the module cannot be
// loaded.
QDialog* MakeHistoryWindow(HistoryStore& store, QWidget* parent);
// THistoryWindow::Present through the module.
void PresentHistoryWindow(QDialog& window, const QStringList& rosterNames, const QString& current);

// A program that links the window itself (the tests) names its functions here; the module is
// then never looked for.
void SetLinkedHistoryWindow(HistoryWindowMaker maker, HistoryWindowPresenter presenter);

} // namespace obrotki
