// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language the game speaks: Polish, the language its texts are written in, or English from
// the embedded translation. Polish on every locale until the player chooses English (in the
// settings, remembered, or on the command line for one run). Qt's own texts (dialog buttons, the
// file dialogs, the context menu of a text field) come from Qt's catalogues in Qt's translations
// directory, where they exist, in the same language.

#include <QString>

#include <optional>

namespace obrotki {

class SettingsStore;

enum class Language { Polish, English };

// The language the game starts in: the player's remembered choice, or Polish.
Language StartupLanguage(const SettingsStore& settings);

// "pl" or "en", as remembered in the settings.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// Installs the translations of `language` in the application in place of the ones before.
// Every widget receives a QEvent::LanguageChange and shows its texts anew. Needs an
// application object.
void ApplyLanguage(Language language);
// The language last applied; Polish before any.
Language CurrentLanguage();
// Whether Qt's own catalogue of `language` was found and installed by the last ApplyLanguage.
bool QtCatalogueLoaded();

} // namespace obrotki
