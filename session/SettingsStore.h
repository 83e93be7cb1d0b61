// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's remembered choices, kept between runs in the user's configuration directory
// ($XDG_CONFIG_HOME/obrotki/obrotki.ini): the sound switch, the colour marks, the par, the last
// player, the language, the set of practice boards, the size and the look of the windows. A missing,
// damaged or unwritable file is never an error: the defaults apply and the game goes on; a
// choice that cannot be stored lasts for the run. A file that is (or links to) anything but a
// regular file is never written.

#include <QString>

#include <optional>

namespace obrotki {

// The player who played last: of a scored game, with the roster's slot, or of the board of the
// day only, with kNoRosterSlot.
inline constexpr int kNoRosterSlot = 0;

struct LastPlayer {
    int slot = kNoRosterSlot;
    QString name;
};

class SettingsStore {
public:
    bool ColourMarks() const;
    void SetColourMarks(bool on);
    bool ShowPar() const;
    void SetShowPar(bool on);
    std::optional<LastPlayer> LastPlayerChosen() const;
    void SetLastPlayer(const LastPlayer& player);
    // The code of the language the player chose ("pl" or "en"); empty without a choice, and
    // anything else found in the file is no choice either.
    QString LanguageChosen() const;
    void SetLanguage(const QString& code);
    // The name of the player's own set chosen for practice; empty for the board file's set.
    QString PracticeSetChosen() const;
    void SetPracticeSet(const QString& name);
    // The size of the windows as its code (SizeCode in ui/scale/LayoutScale.h); empty without a
    // choice. SizeFromCode takes a code it does not know for 100 %.
    QString SizeChosen() const;
    void SetSize(const QString& code);
    // Whether a board whose clock runs is paused when the player turns to another window; off
    // without a choice.
    bool PauseWhenAway() const;
    void SetPauseWhenAway(bool on);
    // Whether practice boards other than the board of the day are played without the clock;
    // off without a choice.
    bool NoClock() const;
    void SetNoClock(bool on);
    // Whether a turn is shown as its block travelling a quarter turn; off without a choice.
    bool AnimateTurns() const;
    void SetAnimateTurns(bool on);
    // The look of the windows as its code (ThemeCode in ui/widgets/Theme.h); empty without a
    // choice. ThemeFromCode takes a code it does not know for the classic look.
    QString ThemeChosen() const;
    void SetTheme(const QString& code);
};

} // namespace obrotki
