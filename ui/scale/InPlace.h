// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The secondary windows open at a fixed offset from the main window's outer top-left corner.
// Where the windowing system places top-level windows itself and ignores the program's wish
// (Wayland), such a window is shown instead as an overlay inside the main window at the same
// place, taking the input of the main window while it is open, as a modal window would.

#include <QPoint>

class QDialog;
class QWidget;

namespace obrotki {

// True where the program may move its own top-level windows (X11, the offscreen platform).
bool PlatformPlacesWindows();

// Shows `dialog` modally, without waiting, with its top-left corner at `offset` from the main
// window's outer top-left corner.
void ShowAtOffset(QDialog& dialog, QWidget& mainWindow, QPoint offset);

// Moves `dialog`, shown or not, to `offset` from the main window's outer top-left corner, in the
// way ShowAtOffset places it.
void MoveToOffset(QDialog& dialog, QWidget& mainWindow, QPoint offset);

// True for a widget that lies in a secondary window shown as an overlay.
bool IsInsideOverlay(const QWidget* widget);

// True while a modal window, or a secondary window shown as an overlay, takes the main window's
// input.
bool MainWindowBlocked(const QWidget& mainWindow);

} // namespace obrotki
