// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A command's keys: the keys the game names for it and, beside them, the platform's own keys for
// the same command (QKeySequence::StandardKey), so that the named keys stay bound where the
// platform's differ. The menu binds them and the help lists them.

#include <QKeySequence>
#include <QList>
#include <QString>

namespace obrotki {

// The commands whose keys the platform also has.
enum class StandardCommand { Help, Undo, Redo, Quit };

// The keys of `command`: the named ones (F1; Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y; Ctrl+Q) first.
QList<QKeySequence> KeysOf(StandardCommand command);

// The keys `named` and after them the platform's bindings of `standard` that are not among them.
QList<QKeySequence> WithStandardKeys(QList<QKeySequence> named, QKeySequence::StandardKey standard);

// The keys as the help writes them: "Ctrl+Z, Alt+Backspace".
QString KeyList(const QList<QKeySequence>& keys);

} // namespace obrotki
