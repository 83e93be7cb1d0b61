#pragma once
// Waiting on the user-interface thread without freezing it: the window keeps painting, and the
// player's clicks and keys are either dropped or kept for after the wait.

#include "RoundView.h"

#include <QObject>

namespace obrotki {

// While alive, swallows every click, key and shortcut sent to any widget of the program.
class InputBlocker : public QObject {
public:
    InputBlocker();
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void WaitMilliseconds(int milliseconds, InputDuringWait input);
// Handles what is pending now, above all repaints, and drops the player's input.
void RunPendingEventsDroppingInput();

} // namespace obrotki
