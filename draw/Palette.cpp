// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/Palette.h"

#include <atomic>

namespace obrotki {

namespace {

// Keeps one constant colour table per theme and the single value that says which theme is shown.
// ActivePalette reads that value and passes it to PaletteOf on every call, so a switch reaches the
// next colour looked up, while pictures already painted keep their old pixels. Entries are
// 0xAARRGGBB, opaque throughout. They must follow the field order of Palette, and a field left out
// would become 0, which is fully transparent black.
constexpr Palette kClassic{
    .windowBackground = 0xFFCACACA,
    .boardBackground = 0xFFCACACA,
    .cellFrame = 0xFF004000,
    .frameGreen = 0xFF008000,
    .navyText = 0xFF000080,
    .redText = 0xFFFF0000,
    .bevelLight = 0xFFFFFFFF,
    .bevelShadow = 0xFF808080,
    .junction = 0xFFD7D700,
    .hintMark = 0xFFE00080,
    .tileBackground = 0xFFC1C1C1,
    .previewBackground = 0xFFC0C0C0,
    .helpText = 0xFF008000,
    .statBackground = 0xFFC2C7BA,
    .statBevel = 0xFF004040,
    .statHeader = 0xFFAED385,
    .statCell = 0xFFC0C0C0,
    .statPanel = 0xFFC1CCB5,
    .statPanelLight = 0xFFFFFFFF,
    .statPanelShadow = 0xFF808080,
    .statText = 0xFF000000,
    .editorJunctionOutline = 0xFF505050,
    .editorBadCell = 0xFFE00000,
    .editorErrorText = 0xFFB00000,
    .menuBackground = 0xFFEFEFEF,
    .buttonFace = 0xFFEFEFEF,
    .fieldBackground = 0xFFFFFFFF,
    .text = 0xFF000000,
    .midlight = 0xFFCACACA,
    .mid = 0xFFB8B8B8,
    .highlight = 0xFF308CC6,
    .highlightedText = 0xFFFFFFFF,
    .disabledText = 0xFFBEBEBE,
};

// A slate grey night: the surfaces a few steps apart in lightness, the frames a muted green,
// the texts light, the round panel's figures a light blue and a salmon red.
constexpr Palette kDark{
    .windowBackground = 0xFF26292E,
    .boardBackground = 0xFF26292E,
    .cellFrame = 0xFF3E7A4A,
    .frameGreen = 0xFF3F9B57,
    .navyText = 0xFF9CC2FF,
    .redText = 0xFFFF8A80,
    .bevelLight = 0xFF5C636B,
    .bevelShadow = 0xFF111316,
    .junction = 0xFFD7D700,
    .hintMark = 0xFFFF4FB0,
    .tileBackground = 0xFF3A3F46,
    .previewBackground = 0xFF60666E, // light enough for the navy and dark red circles
    .helpText = 0xFF8FE09C,
    .statBackground = 0xFF272C28,
    .statBevel = 0xFF4F9A9A,
    .statHeader = 0xFF3C5A2A,
    .statCell = 0xFF353A40,
    .statPanel = 0xFF2F3730,
    .statPanelLight = 0xFF5A6660,
    .statPanelShadow = 0xFF101310,
    .statText = 0xFFE8E8E8,
    .editorJunctionOutline = 0xFF9098A0,
    .editorBadCell = 0xFFFF5C5C,
    .editorErrorText = 0xFFFF8A80,
    .menuBackground = 0xFF2E3238,
    .buttonFace = 0xFF363B42,
    .fieldBackground = 0xFF1C1F23,
    .text = 0xFFE8E8E8,
    .midlight = 0xFF464C54,
    .mid = 0xFF2A2E33,
    .highlight = 0xFF3A6EA5,
    .highlightedText = 0xFFFFFFFF,
    .disabledText = 0xFF8A9098,
};

// Atomic, so one thread may read the theme while another sets it.
std::atomic<Theme> activeTheme{Theme::Classic};

} // namespace

// The tables last as long as the program, so the reference stays valid, but one that is kept does
// not follow a later switch.
const Palette& PaletteOf(Theme theme) { return theme == Theme::Dark ? kDark : kClassic; }

// Relaxed order is enough because the tables never change and no other data is published with the
// theme.
Theme ActiveTheme() { return activeTheme.load(std::memory_order_relaxed); }

// Repaints nothing by itself: after a switch to Dark, BoardBackground() goes from 0xFFCACACA to
// 0xFF26292E, but a view filled before stays light until it is drawn again.
void SetActiveTheme(Theme theme) { activeTheme.store(theme, std::memory_order_relaxed); }

} // namespace obrotki
