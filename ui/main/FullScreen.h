// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Pełny ekran": the main window over its whole screen, the game at the largest size step that
// fits the screen, centred on the window's background; and back to the size and place it had.
// The size setting the player chose is not touched. Qt's full screen asks the window manager for
// it; without one nothing would resize the window, so it is also placed on the screen's area here.

#include <QPoint>
#include <QSize>

#include <functional>

class QMainWindow;
class QWidget;

namespace obrotki {

class FullScreen {
public:
    // `scaleFitting` gives the largest scale at which the game fits an area; `showChosenSize`
    // puts the window back at the size setting's scale and size. `client` is the window's
    // central widget, the game, which is centred while the window is larger.
    FullScreen(QMainWindow& window, QWidget& client, std::function<double(QSize)> scaleFitting,
               std::function<void()> showChosenSize);

    bool Active() const { return active_; }
    void Enter();
    void Leave();
    void Toggle();
    // The window over its screen's whole area, after the game's controls were placed anew.
    void Fit();

private:
    void FrameTheGame();
    void UnframeTheGame();

    QMainWindow& window_;
    QWidget& client_;
    std::function<double(QSize)> scaleFitting_;
    std::function<void()> showChosenSize_;
    bool active_ = false;
    QPoint placeBefore_; // the client area's top-left corner before the window covered the screen
};

} // namespace obrotki
