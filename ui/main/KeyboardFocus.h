// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window asks for the keyboard itself when it is first shown and when a window of its
// own (the help, the statistics, a dialog) closes and no other window has the keyboard: with no
// window manager to hand the focus over, the keys would otherwise reach no window of the game.

#include <QObject>

class QWidget;

namespace obrotki {

class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    explicit KeyboardFocus(QWidget& mainWindow);
    ~KeyboardFocus() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `widget` is a window of the main window's own that can have the keyboard.
    bool IsOwnWindow(const QWidget& widget) const;
    // Once the closing window is gone: the main window takes the keyboard unless another has it.
    void TakeBackLater();

    QWidget& mainWindow_;
    bool shown_ = false;
};

} // namespace obrotki
