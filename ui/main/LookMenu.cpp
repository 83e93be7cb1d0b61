// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ustawienia → Wygląd": the look of the windows, chosen for the next run. Every window is
// built in the colours of the run's theme, so the new look waits for the game to start again,
// which the player is told.

#include "ui/main/Glowne.h"

#include "ui/widgets/ErrorReport.h"

namespace obrotki {

void TForm1::ChooseTheme(ThemeChoice choice)
{
    const bool changed = ThemeFromCode(game_.ThemeChosen()) != choice;
    game_.SetTheme(ThemeCode(choice));
    ShowThemeChosen();
    if (changed)
        OpenMessageBox(this, tr("Wygląd"), tr("Nowy wygląd pojawi się po ponownym uruchomieniu gry."),
                       QStringLiteral("ThemeNotice"));
}

void TForm1::ShowThemeChosen()
{
    const ThemeChoice chosen = ThemeFromCode(game_.ThemeChosen());
    for (const auto& [action, choice] : {std::pair{Klasyczny1, ThemeChoice::Classic}, std::pair{Ciemny1, ThemeChoice::Dark},
                                         std::pair{JakPulpit1, ThemeChoice::Desktop}})
        action->setChecked(choice == chosen);
}

} // namespace obrotki
