// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The questions asked before something is lost: a set replaced by one of the same name, changes
// given up. "No" is the default, and the window that asks goes on at once. And what the board
// editor and the board sets window say of a name that names no set.

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace obrotki {

// Opens the question and returns without waiting; `onYes` runs, guarded, if the player agrees.
QMessageBox* AskBeforeLosing(QWidget* parent, const QString& title, const QString& question, const QString& objectName,
                             std::function<void()> onYes);

// Whether the set `name`, which the folder "Zestawy" already holds, may be replaced: asked by the
// board editor's save and by an import ("OverwriteSet").
QMessageBox* AskToReplaceSet(QWidget* parent, const QString& title, const QString& name, std::function<void()> onYes);

// Why `name` names no set, for the player.
QString SetNameRefusal(const QString& name);

} // namespace obrotki
