// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every dialog and message box of the game in the game's typeface (draw/Typeface.h), at the
// size of the window that owns it, like the main window: without it they would show the
// desktop's face beside the main window's.

#include <QObject>

namespace obrotki {

// Watches every widget of the application; a dialog gets the game's face as it is first
// polished, before it is laid out and shown.
class DialogFace : public QObject {
public:
    explicit DialogFace(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace obrotki
