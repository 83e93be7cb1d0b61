// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keys as commands, without a window: every key the help lists, in each
// state of the name panel.

#include "ui/main/PlayKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace obrotki {
namespace {

using Kind = KeyCommand::Kind;

// One row of the key table: a key press and panel state to pass to InterpretKey, and the answer it
// must give. `what` is printed with each failed check, so its text has to tell the row apart from
// the others.
struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyPanel panel;
    // Empty means InterpretKey must return no command at all; a row that expects nothing fails if
    // any command comes back.
    std::optional<KeyCommand> expected;
};

// The braces fill KeyCommand by position: kind, command, step, way. The last is left out here
// because the loop below compares `way` for turns only.
constexpr KeyCommand Move(CursorStep step) { return {Kind::MoveCursor, Command::MoveCursor, step}; }
// CursorStep::Left is a filler needed to reach the fourth position. It isn't compared for a turn,
// so it doesn't say that a turn moves the cursor left.
constexpr KeyCommand Turn(Direction way) { return {Kind::TurnAtCursor, Command::Turn, CursorStep::Left, way}; }
constexpr KeyCommand kClose{Kind::CloseWindows, Command::Window};
constexpr KeyCommand kConfirm{Kind::ConfirmName, Command::StartBoard};
constexpr KeyCommand kOpenMenu{Kind::OpenMenu, Command::Window};
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
// Qt adds this modifier to keys of the numeric keypad, so the Enter rows carry it. A mapping that
// took Enter only without modifiers would fail them.
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// The same key recurs with different panels because the panel decides its meaning: Return turns
// clockwise with None, confirms in NameField and gives no command in NamePanel. Modifiers count
// key by key: Shift reverses Space but not Return, and takes F10's command away, while Ctrl+Space
// still turns clockwise. Rows don't depend on each other, so their order is free.
const KeyCase kCases[] = {
    // On the board.
    {"left", Qt::Key_Left, kNone, KeyPanel::None, Move(CursorStep::Left)},
    {"right", Qt::Key_Right, kNone, KeyPanel::None, Move(CursorStep::Right)},
    {"up", Qt::Key_Up, kNone, KeyPanel::None, Move(CursorStep::Up)},
    {"down", Qt::Key_Down, kNone, KeyPanel::None, Move(CursorStep::Down)},
    {"shift+arrow moves too", Qt::Key_Up, kShift, KeyPanel::None, Move(CursorStep::Up)},
    {"space", Qt::Key_Space, kNone, KeyPanel::None, Turn(Direction::Clockwise)},
    {"shift+space", Qt::Key_Space, kShift, KeyPanel::None, Turn(Direction::CounterClockwise)},
    {"return", Qt::Key_Return, kNone, KeyPanel::None, Turn(Direction::Clockwise)},
    {"keypad enter", Qt::Key_Enter, kKeypad, KeyPanel::None, Turn(Direction::Clockwise)},
    {"shift+return turns forwards", Qt::Key_Return, kShift, KeyPanel::None, Turn(Direction::Clockwise)},
    {"escape", Qt::Key_Escape, kNone, KeyPanel::None, kClose},
    // The menu's shortcuts are the menu's.
    {"F1", Qt::Key_F1, kNone, KeyPanel::None, std::nullopt},
    {"F2", Qt::Key_F2, kNone, KeyPanel::None, std::nullopt},
    {"F3", Qt::Key_F3, kNone, KeyPanel::None, std::nullopt},
    {"F4", Qt::Key_F4, kNone, KeyPanel::None, std::nullopt},
    {"F5", Qt::Key_F5, kNone, KeyPanel::None, std::nullopt},
    {"F6", Qt::Key_F6, kNone, KeyPanel::None, std::nullopt},
    {"P", Qt::Key_P, kNone, KeyPanel::None, std::nullopt},
    {"H", Qt::Key_H, kNone, KeyPanel::None, std::nullopt},
    {"shift+H", Qt::Key_H, kShift, KeyPanel::None, std::nullopt},
    {"ctrl+Z", Qt::Key_Z, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"ctrl+N", Qt::Key_N, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"ctrl+C", Qt::Key_C, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"ctrl+E", Qt::Key_E, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"ctrl+Q", Qt::Key_Q, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"ctrl+shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, KeyPanel::None, std::nullopt},
    {"ctrl+Y", Qt::Key_Y, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"F11", Qt::Key_F11, kNone, KeyPanel::None, std::nullopt},
    {"F10 opens the menu bar", Qt::Key_F10, kNone, KeyPanel::None, kOpenMenu},
    {"shift+F10 is no menu key", Qt::Key_F10, kShift, KeyPanel::None, std::nullopt},
    {"ctrl+S is the editor's", Qt::Key_S, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"ctrl+O is the editor's", Qt::Key_O, Qt::ControlModifier, KeyPanel::None, std::nullopt},
    {"ctrl+space turns forwards", Qt::Key_Space, Qt::ControlModifier, KeyPanel::None, Turn(Direction::Clockwise)},
    {"a letter", Qt::Key_A, kNone, KeyPanel::None, std::nullopt},
    // In the name field.
    {"return confirms", Qt::Key_Return, kNone, KeyPanel::NameField, kConfirm},
    {"keypad enter confirms", Qt::Key_Enter, kKeypad, KeyPanel::NameField, kConfirm},
    {"escape closes the field", Qt::Key_Escape, kNone, KeyPanel::NameField, kClose},
    {"space is typed", Qt::Key_Space, kNone, KeyPanel::NameField, std::nullopt},
    {"arrows edit the name", Qt::Key_Left, kNone, KeyPanel::NameField, std::nullopt},
    {"a letter is typed", Qt::Key_P, kNone, KeyPanel::NameField, std::nullopt},
    {"F2 is the menu's", Qt::Key_F2, kNone, KeyPanel::NameField, std::nullopt},
    {"F10 opens the menu bar from the field", Qt::Key_F10, kNone, KeyPanel::NameField, kOpenMenu},
    // In the list of players, or the field without the focus.
    {"arrows choose in the list", Qt::Key_Down, kNone, KeyPanel::NamePanel, std::nullopt},
    {"return is the list's", Qt::Key_Return, kNone, KeyPanel::NamePanel, std::nullopt},
    {"space is the list's", Qt::Key_Space, kNone, KeyPanel::NamePanel, std::nullopt},
    {"escape closes the list", Qt::Key_Escape, kNone, KeyPanel::NamePanel, kClose},
    {"F10 opens the menu bar from the list", Qt::Key_F10, kNone, KeyPanel::NamePanel, kOpenMenu},
};

TEST(PlayKeys, EachKeyInEachPanelAsksForItsCommand)
{
    for (const KeyCase& c : kCases) {
        const std::optional<KeyCommand> got = InterpretKey(c.key, c.modifiers, c.panel);
        // Presence is compared first, so a command that is missing or unexpected is reported even
        // though the field checks below are then skipped.
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        // EXPECT_EQ doesn't stop the test, and reading an empty optional is undefined, so both
        // sides must hold a command before their fields are read.
        if (got && c.expected) {
            EXPECT_EQ(got->kind, c.expected->kind) << c.what;
            EXPECT_EQ(got->command, c.expected->command) << c.what;
            if (got->kind == Kind::MoveCursor) {
                EXPECT_EQ(got->step, c.expected->step) << c.what;
            }
            // For Space and Shift+Space the expected kind and command are equal; this check alone
            // tells Clockwise from CounterClockwise.
            if (got->kind == Kind::TurnAtCursor) {
                EXPECT_EQ(got->way, c.expected->way) << c.what;
            }
        }
    }
}

// The same "p" counts as typed without modifiers and not with Ctrl, so the text alone doesn't
// decide. Shift and the keypad modifier leave text typed. The empty string and control characters
// are refused even with no modifier.
TEST(PlayKeys, PlainTextGoesToTheNamePanelAndChordsToTheMenu)
{
    const struct {
        const char* text;
        Qt::KeyboardModifiers modifiers;
        bool typed;
    } cases[] = {
        {"p", kNone, true},
        {"P", kShift, true},
        {"ż", kNone, true},
        {" ", kNone, true},
        {"7", kKeypad, true},
        {"p", Qt::ControlModifier, false},
        {"h", Qt::AltModifier, false},
        {"", kNone, false},     // F2 and the other keys without text
        {"\x1b", kNone, false}, // Escape
        {"\r", kNone, false},   // Return
    };
    // The literals are decoded as UTF-8 so that "ż", two bytes long, reaches TypesText as one
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(TypesText(QString::fromUtf8(c.text), c.modifiers), c.typed) << c.text;
}

// A key held down from before a timed phase repeats by itself and is no command while the phase
// holds the input; a key first pressed in the phase, or any key once input is taken, counts.
TEST(PlayKeys, AKeyHeldFromBeforeThePhaseIsNoCommandWhileInputIsHeld)
{
    // One object serves the whole test and remembers presses between calls, so the order of the
    // checks matters. The arguments are the key, whether this is an auto-repeat, and whether input
    // is held.
    KeysOfThePhase keys;
    // This call also records Space as pressed in the phase; the next check relies on that.
    EXPECT_FALSE(keys.RepeatsFromBefore(Qt::Key_Space, false, true)) << "a first press counts";
    EXPECT_FALSE(keys.RepeatsFromBefore(Qt::Key_Space, true, true)) << "pressed in the phase";
    // Return has had no first press on this object, so its repeat must come from a key already
    // down.
    EXPECT_TRUE(keys.RepeatsFromBefore(Qt::Key_Return, true, true)) << "held since before";
    EXPECT_FALSE(keys.RepeatsFromBefore(Qt::Key_Return, true, false)) << "input is taken";

    // A new phase forgets the recorded presses: the Space repeat that gave false above gives true
    // next, until a fresh press records it again.
    keys.PhaseBegan();
    EXPECT_TRUE(keys.RepeatsFromBefore(Qt::Key_Space, true, true)) << "the press was in the last phase";
    EXPECT_FALSE(keys.RepeatsFromBefore(Qt::Key_Space, false, true));
    EXPECT_FALSE(keys.RepeatsFromBefore(Qt::Key_Space, true, true));
}

} // namespace
} // namespace obrotki
