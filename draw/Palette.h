// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's own colours, one table per theme: every colour the art code and the windows paint
// that is not the desktop's. The classic table holds the game's original colours; the dark one
// was chosen as a whole so that every text keeps a contrast of at least 4.5:1 against what lies
// behind it. The program shows one theme at a time (ActiveTheme): chosen before the first window
// is built, and again whenever the player or the desktop changes the look (ui/widgets/Theme.h),
// after which every picture drawn from the table is made anew.

#include <QRgb>

namespace obrotki {

enum class Theme { Classic, Dark };

struct Palette {
    // The main window and the board
    QRgb windowBackground; // the main window's client area and menu bar
    QRgb boardBackground;  // the board's empty cells and its surround
    QRgb cellFrame;        // the line around each cell of a large board view
    QRgb frameGreen;       // the bevelled frames around the board and the panels
    QRgb navyText;         // the round panel's figures
    QRgb redText;          // the round panel's warnings
    QRgb bevelLight;       // the lit edge of a raised panel
    QRgb bevelShadow;      // its shaded edge
    QRgb junction;         // a junction button that can be turned
    QRgb hintMark;         // the mark around the hinted junction
    // The sprite sheet (draw/SpriteArt.h) and the miniature
    QRgb tileBackground;    // the square behind each button of the sheet
    QRgb previewBackground; // the miniature's empty cells
    // The help window and the statistics
    QRgb helpText;
    QRgb statBackground;
    QRgb statBevel;
    QRgb statHeader;
    QRgb statCell;
    QRgb statPanel;
    QRgb statPanelLight;
    QRgb statPanelShadow;
    QRgb statText;
    // The board editor
    QRgb editorJunctionOutline;
    QRgb editorBadCell;
    QRgb editorErrorText;
    // The desktop colours the theme sets for every window, menus and dialogs included. The
    // classic theme keeps the desktop's own: its values are those of the light desktop it was
    // made on.
    QRgb menuBackground; // the palette's window colour: menus, dialogs
    QRgb buttonFace;     // panels and buttons
    QRgb fieldBackground;
    QRgb text;
    QRgb midlight;
    QRgb mid;
    QRgb highlight;
    QRgb highlightedText;
    QRgb disabledText;
};

const Palette& PaletteOf(Theme theme);

// The theme shown now: Classic until SetActiveTheme chooses another.
Theme ActiveTheme();
void SetActiveTheme(Theme theme);
// The table of the active theme.
inline const Palette& ActivePalette() { return PaletteOf(ActiveTheme()); }

} // namespace obrotki
