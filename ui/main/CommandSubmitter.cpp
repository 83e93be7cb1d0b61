// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/CommandSubmitter.h"

#include "core/RoundController.h"
#include "ui/scale/InPlace.h"
#include "ui/widgets/ErrorReport.h"

#include <utility>

namespace obrotki {

// Announces the player's request, then hands the controller the action wrapped in checks made when
// it runs.
CommandSubmitter::CommandSubmitter(RoundController& controller, QWidget& window)
    : QObject(&window), controller_(controller), window_(&window)
{
}

void CommandSubmitter::Submit(Command command, std::function<void()> action)
{
    emit PlayerActed();
    // Read before the hand-over, because the wrapper must know later that it was held; a command
    // not held skips the blocked-window test.
    const bool held = controller_.RuleFor(command) == InputRule::Defer;
    controller_.Submit(command, [window = window_, held, action = std::move(action)] {
        if (window && !(held && MainWindowBlocked(*window)))
            Guarded(action);
    });
}

} // namespace obrotki
