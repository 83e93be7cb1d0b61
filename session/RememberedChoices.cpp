// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/RememberedChoices.h"

namespace obrotki {

namespace {

// Loads the switches in this table from the store into the settings at construction; later changes
// go to both through the same member pointers.
constexpr const RememberedSwitch* kRememberedSwitches[] = {&kColourMarksSwitch, &kShowParSwitch, &kPauseWhenAwaySwitch,
                                                           &kNoClockSwitch, &kAnimateTurnsSwitch};

} // namespace

RememberedChoices::RememberedChoices(Settings& settings, SettingsStore& store) : settings_(settings), store_(store)
{
    // A switch left out of the table would still be saved by Remember, but not read back here.
    for (const RememberedSwitch* choice : kRememberedSwitches)
        settings_.*(choice->setting) = (store_.*(choice->read))();
}

void RememberedChoices::Remember(const RememberedSwitch& choice, bool on)
{
    settings_.*(choice.setting) = on;
    (store_.*(choice.write))(on);
}

} // namespace obrotki
