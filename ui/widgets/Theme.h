// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look of the windows ("Ustawienia → Wygląd"): the classic colours or the dark theme
// (draw/Palette.h), and the application palette that goes with them. The classic look takes the
// named colours of the panels from the desktop; on a desktop whose colours would make any of the
// game's own texts harder to read than on a light desktop (a dark scheme), it takes the light
// colours of Qt's Fusion palette for all of them instead. A look chosen while the game runs,
// or a desktop that changes its colours, shows at once (LiveTheme).

#include "draw/Palette.h"

#include <QObject>
#include <QPalette>
#include <QRgb>
#include <QString>

namespace obrotki {

enum class ThemeChoice { Classic, Dark, Desktop };

// The choice as the settings file keeps it ("classic", "dark", "desktop"), and back; no code or an
// unknown one is Classic.
QString ThemeCode(ThemeChoice choice);
ThemeChoice ThemeFromCode(const QString& code);

// Whether the desktop's scheme is dark: its window colour is darker than middle grey. Said here,
// without a library, for the plug-ins too.
inline bool IsDarkDesktop(const QPalette& desktop) { return desktop.color(QPalette::Window).lightness() < 128; }

// The light values of Qt's standard Fusion palette.
QPalette LightDesktopPalette();

// Whether the game's classic colours, where they meet the desktop's, keep each of their texts
// readable on `desktop`: at least as clear as on Fusion's light palette or 4.5:1, whichever is
// less, within a fifth.
bool ClassicReadableOn(const QPalette& desktop);

// The game's dark application palette: the desktop colours of the dark theme.
QPalette DarkApplicationPalette();

// What `choice` shows on `desktop`: the theme of the game's colours and the application palette.
struct ThemeLook {
    Theme theme;
    QPalette palette;
    bool replacesDesktop; // the palette is the game's own, not the desktop's
};
ThemeLook LookFor(ThemeChoice choice, const QPalette& desktop);

// The look of the running game: the player's choice shown on the desktop's palette. It sets
// the colours the art code reads and the application palette (the game's own, or the desktop's
// when LookFor keeps it), and tells every window that painted in the old look to paint again.
class LiveTheme : public QObject {
    Q_OBJECT
public:
    // The application's one, made on first use as a child of the application object.
    static LiveTheme& Instance();

    // Shows `choice` on `desktop`, the palette the desktop gives the application.
    void Apply(ThemeChoice choice, const QPalette& desktop);
    // Shows `choice` on the desktop's palette as last seen.
    void Choose(ThemeChoice choice);
    ThemeChoice Chosen() const { return choice_; }
    // While on, a palette the application gets from elsewhere than here (the desktop changed
    // its colours) is taken as the desktop's and the chosen look is shown on it again.
    void FollowDesktop(bool on);

signals:
    // The theme or the application palette changed: every picture drawn in the look's colours
    // is to be made again.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LiveTheme(QObject* parent);
    // Shows the look; true when the theme or the application palette changed.
    bool Show(ThemeChoice choice, const QPalette& desktop);

    ThemeChoice choice_ = ThemeChoice::Classic;
    QPalette desktop_;
    bool following_ = false;
    // The desktop's palette, set anew, is shown in the chosen look.
    void FollowDesktopPalette();

    bool settingPalette_ = false; // our own palette is being set: its change event is no desktop's
    bool desktopChangePending_ = false;
};

// LiveTheme::Instance().Apply: before the first window is built, the look of the run's start.
void ApplyTheme(ThemeChoice choice, const QPalette& desktop);

} // namespace obrotki
