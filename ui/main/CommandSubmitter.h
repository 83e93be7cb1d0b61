// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way from the main window's input to the round controller: every click, key and menu
// command of the window's parts is handed over here once, and the controller runs it, holds it
// or drops it as the phase's rule says.

#include "core/Phase.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace obrotki {

class RoundController;

class CommandSubmitter : public QObject {
    Q_OBJECT
public:
    // `window` is the main window whose input this is: a held command finds it as it is when the
    // command runs.
    CommandSubmitter(RoundController& controller, QWidget& window);

    // A command held through a timed phase runs only as it could have been given when it runs:
    // it is dropped when the window is gone by then, or when a modal window (the statistics
    // window after the last board, say) or an overlay takes the window's input.
    void Submit(Command command, std::function<void()> action);

signals:
    // The player asked for something, before the command is weighed.
    void PlayerActed();

private:
    RoundController& controller_;
    QPointer<QWidget> window_;
};

} // namespace obrotki
