// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ustawienia → Wygląd": the look of the windows, shown at once and remembered for the next run.
// A new look (chosen here, or a desktop that changed its colours) has every control and picture
// drawn in the look's colours take them again; the board in play, its clock and the cursor stay.

#include "ui/main/Glowne.h"

#include "draw/Palette.h"
#include "ui/main/BoardPanel.h"
#include "ui/main/PanelLabels.h"
#include "ui/main/PlayerChoicePanel.h"
#include "ui/main/RoundPanels.h"
#include "ui/main/SecondaryWindows.h"
#include "ui/widgets/ClrBevel.h"

namespace obrotki {

void TForm1::ChooseTheme(ThemeChoice choice)
{
    game_.SetTheme(ThemeCode(choice));
    ShowThemeChosen();
    LiveTheme::Instance().Choose(choice);
}

void TForm1::ShowThemeChosen()
{
    const ThemeChoice chosen = ThemeFromCode(game_.ThemeChosen());
    for (const auto& [action, choice] : {std::pair{Klasyczny1, ThemeChoice::Classic}, std::pair{Ciemny1, ThemeChoice::Dark},
                                         std::pair{JakPulpit1, ThemeChoice::Desktop}})
        action->setChecked(choice == chosen);
}

void TForm1::ShowWindowBackground()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(ActivePalette().windowBackground));
    setPalette(palette);
}

void TForm1::ShowLook()
{
    ShowWindowBackground();
    ClrBevel3->setColor(QColor::fromRgb(FrameGreen()));
    board_->ShowLook();
    rounds_->ShowLook();
    names_->ShowLook();
    windows_->ShowLook();
    update();
}

} // namespace obrotki
