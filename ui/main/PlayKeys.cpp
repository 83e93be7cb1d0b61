// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/PlayKeys.h"

#include <utility>

namespace obrotki {

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Arrows move the cursor, Space and Enter turn the junction under it (Shift+Space the other way).
std::optional<KeyCommand> PlayKey(int key, Qt::KeyboardModifiers modifiers)
{
    static constexpr std::pair<int, CursorStep> kArrows[] = {{Qt::Key_Left, CursorStep::Left},
                                                             {Qt::Key_Right, CursorStep::Right},
                                                             {Qt::Key_Up, CursorStep::Up},
                                                             {Qt::Key_Down, CursorStep::Down}};
    for (const auto& [arrow, step] : kArrows)
        if (key == arrow)
            return KeyCommand{KeyCommand::Kind::MoveCursor, Command::MoveCursor, step};
    if (key != Qt::Key_Space && !IsEnter(key))
        return std::nullopt;
    const bool backwards = key == Qt::Key_Space && modifiers.testFlag(Qt::ShiftModifier);
    return KeyCommand{KeyCommand::Kind::TurnAtCursor, Command::Turn, CursorStep::Left,
                      backwards ? Direction::CounterClockwise : Direction::Clockwise};
}

} // namespace

std::optional<KeyCommand> InterpretKey(int key, Qt::KeyboardModifiers modifiers, KeyPanel panel)
{
    if (key == Qt::Key_Escape)
        return KeyCommand{KeyCommand::Kind::CloseWindows, Command::Window};
    if (key == Qt::Key_F10 && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return KeyCommand{KeyCommand::Kind::OpenMenu, Command::Window};
    switch (panel) {
    case KeyPanel::None:
        return PlayKey(key, modifiers);
    case KeyPanel::NameField:
        // The key ends here: the line edit would pass it on to the window, which would hold it
        // while the new game's pause lasts and then take it for a turn on the new board.
        if (IsEnter(key))
            return KeyCommand{KeyCommand::Kind::ConfirmName, Command::StartBoard};
        return std::nullopt;
    case KeyPanel::NamePanel:
        return std::nullopt;
    }
    return std::nullopt;
}

bool TypesText(const QString& text, Qt::KeyboardModifiers modifiers)
{
    return !text.isEmpty() && text.at(0).isPrint() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

bool KeysOfThePhase::RepeatsFromBefore(int key, bool autoRepeat, bool inputHeld)
{
    if (!autoRepeat) {
        pressed_.insert(key);
        return false;
    }
    return !pressed_.contains(key) && inputHeld;
}

} // namespace obrotki
