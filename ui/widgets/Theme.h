// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look of the windows ("Ustawienia → Wygląd"): the classic colours or the dark theme
// (draw/Palette.h), and the application palette that goes with them. The classic look takes the
// named colours of the panels from the desktop; on a desktop whose colours would make any of the
// game's own texts harder to read than on a light desktop (a dark scheme), it takes the light
// colours of Qt's Fusion palette for all of them instead.

#include "draw/Palette.h"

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

// Makes `choice` the look of the run: sets the colours the art code reads and, unless the
// desktop's own stay, the application palette. Called before the first window is built.
void ApplyTheme(ThemeChoice choice, const QPalette& desktop);

} // namespace obrotki
