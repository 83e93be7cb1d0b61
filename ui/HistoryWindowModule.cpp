// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads the history window's module next to the program; it stays loaded until the program ends.

#include "ui/HistoryWindowModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace obrotki {

namespace {

// Reaches the history window through two function pointers, set in advance by
// SetLinkedHistoryWindow or resolved from the module by Load. Making and presenting both call Load
// first, so neither depends on the other having loaded it.
HistoryWindowMaker maker = nullptr;
HistoryWindowPresenter presenter = nullptr;

void Load()
{
    if (maker && presenter)
        return;
    // Destroying a QLibrary does not unload it, so the pointers stay valid after this local is
    // gone.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("obrotki_history_window")));
    maker = reinterpret_cast<HistoryWindowMaker>(module.resolve("obrotki_make_history_window"));
    presenter = reinterpret_cast<HistoryWindowPresenter>(module.resolve("obrotki_present_history_window"));
    // A null pointer must not reach the callers, which call through it unchecked. After a failure
    // the next call tries again.
    if (!maker || !presenter)
        throw std::runtime_error("the history window cannot be loaded: " + module.errorString().toStdString());
}

} // namespace

void SetLinkedHistoryWindow(HistoryWindowMaker linkedMaker, HistoryWindowPresenter linkedPresenter)
{
    maker = linkedMaker;
    presenter = linkedPresenter;
}

QDialog* MakeHistoryWindow(HistoryStore& store, QWidget* parent)
{
    Load();
    return maker(&store, parent);
}

void PresentHistoryWindow(QDialog& window, const QStringList& rosterNames, const QString& current)
{
    Load();
    presenter(&window, &rosterNames, &current);
}

} // namespace obrotki
