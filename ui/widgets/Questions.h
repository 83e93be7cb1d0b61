// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The questions asked before something is lost: a set replaced by one of the same name, changes
// given up, a set deleted. The player answers with the verb of what is lost ("Zastąp", "Porzuć",
// "Usuń") or "Anuluj", never a bare "Tak" that says nothing of it; "Anuluj" is the default, and
// the window that asks goes on at once. The window flags of the game's small dialogs. And what
// the board editor and the board sets window say of a name that names no set.

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace obrotki {

// What the player agrees to lose, and so the verb on the button that agrees.
enum class Loss { Replace, Discard, Delete };

// The verb on the button that agrees to `loss`, in the language of the game.
QString LossVerb(Loss loss);

// Opens the question and returns without waiting; `onYes` runs, guarded, if the player agrees.
// The box keeps the standard buttons Yes and No, renamed to the verb and "Anuluj".
QMessageBox* AskBeforeLosing(QWidget* parent, const QString& title, const QString& question, Loss loss,
                             const QString& objectName, std::function<void()> onYes);

// Whether the set `name`, which the folder "Zestawy" already holds, may be replaced: asked by the
// board editor's save and by an import ("OverwriteSet").
QMessageBox* AskToReplaceSet(QWidget* parent, const QString& title, const QString& name, std::function<void()> onYes);

// A dialog of a few controls: a title and a close button, and no buttons to minimise or
// maximise it. Call before the dialog is first shown.
void SetSmallDialogFlags(QWidget& dialog);

// Why `name` names no set, for the player.
QString SetNameRefusal(const QString& name);

} // namespace obrotki
