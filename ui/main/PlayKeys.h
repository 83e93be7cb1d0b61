// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys of the main window as the commands they ask for: a pure mapping from a key, its
// modifiers and the panel that has the keyboard to what the window submits, with no window of
// its own; and the memory of which keys were first pressed in the phase, which tells a key held
// down since before a timed phase from one the player pressed during it. The menu's shortcuts
// (F1 to F6, F11, P, H, Ctrl+Z, ...) are the menu's and never come here.

#include "core/Cursor.h"
#include "core/GameState.h"
#include "core/Phase.h"

#include <QString>
#include <Qt>

#include <optional>
#include <set>

namespace obrotki {

// Which part of the window has the keyboard when a key comes.
enum class KeyPanel {
    None,      // no panel is open: the keys play on the board
    NameField, // the name panel is open with the typed name's field focused
    NamePanel, // the name panel is open otherwise: the list of players, or the field not focused
};

// What a key asks the window to do, and the command the round's rule weighs it as.
struct KeyCommand {
    enum class Kind {
        CloseWindows, // Escape: the help, the statistics and the name panel close, full screen ends
        OpenMenu,     // F10: the menu bar opens its first menu
        ConfirmName,  // Return or Enter in the name field: the typed name starts a game
        MoveCursor,   // an arrow: the keyboard's cursor moves by `step`
        TurnAtCursor, // Space, Return or Enter: the junction under the cursor turns `way`
    };
    Kind kind;
    Command command;
    CursorStep step = CursorStep::Left;
    Direction way = Direction::Clockwise;
};

// The command `key` with `modifiers` asks for while `panel` has the keyboard; nothing when the
// key is not the window's (it goes on to the focused control or the menu).
std::optional<KeyCommand> InterpretKey(int key, Qt::KeyboardModifiers modifiers, KeyPanel panel);

// Whether a key with `text` and `modifiers` is typed text, which while the name panel is open
// goes to it and never to a menu shortcut: a name may contain a "p".
bool TypesText(const QString& text, Qt::KeyboardModifiers modifiers);

// The keys first pressed since the phase began.
class KeysOfThePhase {
public:
    // Whether the press of `key` repeats by itself, held down since before the phase began (the
    // Return that confirmed a name, the Space that solved a board), while `inputHeld` says a
    // timed phase holds the player's input: the player did not press it during the wait, so it
    // is no command. A key first pressed now is remembered.
    bool RepeatsFromBefore(int key, bool autoRepeat, bool inputHeld);
    void PhaseBegan() { pressed_.clear(); }

private:
    std::set<int> pressed_;
};

} // namespace obrotki
