// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's switches that outlive the run: each is the setting the round reads and the entry
// of the settings file that remembers it, and both change together, in Remember. The sound
// switch is not one of them: every run starts with sound on.

#include "core/GameState.h"
#include "session/SettingsStore.h"

namespace obrotki {

// One remembered switch: where the round reads it and how the settings file keeps it.
struct RememberedSwitch {
    bool Settings::*setting;
    bool (SettingsStore::*read)() const;
    void (SettingsStore::*write)(bool);
};

inline constexpr RememberedSwitch kColourMarksSwitch{&Settings::ColourMarks, &SettingsStore::ColourMarks,
                                                     &SettingsStore::SetColourMarks};
inline constexpr RememberedSwitch kShowParSwitch{&Settings::ShowPar, &SettingsStore::ShowPar, &SettingsStore::SetShowPar};
inline constexpr RememberedSwitch kPauseWhenAwaySwitch{&Settings::PauseWhenAway, &SettingsStore::PauseWhenAway,
                                                       &SettingsStore::SetPauseWhenAway};
inline constexpr RememberedSwitch kNoClockSwitch{&Settings::NoClock, &SettingsStore::NoClock, &SettingsStore::SetNoClock};
inline constexpr RememberedSwitch kAnimateTurnsSwitch{&Settings::AnimateTurns, &SettingsStore::AnimateTurns,
                                                      &SettingsStore::SetAnimateTurns};

class RememberedChoices {
public:
    // Sets every remembered switch of `settings` as the store remembers it.
    RememberedChoices(Settings& settings, SettingsStore& store);

    // The player's choice: the round reads it at once, and the next run starts with it.
    void Remember(const RememberedSwitch& choice, bool on);

private:
    Settings& settings_;
    SettingsStore& store_;
};

} // namespace obrotki
