// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program put together: the game with its sound output, the main window over it, the boxes
// the game's signals open, and (while OBROTKI_TEST_EVENTS is set) the test-event log listening
// to the round's reports and to the windows' signals. Made once by the program entry, after the
// application object.

#include "session/Game.h"
#include "ui/main/Glowne.h"

#include <memory>

namespace obrotki {

class Composition {
public:
    Composition();
    ~Composition();

    Game& TheGame() { return game_; }
    TForm1& MainWindow() { return window_; }

private:
    // The test-event log as a listener of the round's reports and of the game's signals.
    struct TestEventListener;
    // The listener, subscribed to the round before the window is (after the game's own
    // listeners, the history first, so that a solved board's line follows its row); none when
    // test events are off.
    static std::unique_ptr<TestEventListener> ListenToGame(Game& game);
    // The window's signals that make test-event lines (the size chosen, the hint shown, the
    // solution started), while test events are on.
    void ListenToWindow();
    // The history window's plug-in, loaded when the window is first opened.
    static HistoryWindowPlugin* LoadHistoryWindow();
    // What the windows show for the game's signals.
    void ShowGameSignals();

    Game game_;
    std::unique_ptr<TestEventListener> testEvents_;
    TForm1 window_{game_, &LoadHistoryWindow};
};

} // namespace obrotki
