// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language the game speaks: Polish, the language its texts are written in, or English from
// the embedded translation. Without a choice of the player's the user's locale decides, the
// usual Qt way: English where the locale's language is English, Polish everywhere else. Qt's own
// texts (dialog buttons, the context menu of a text field) come from Qt's catalogues in Qt's
// translations directory, where they exist.

#include <QLocale>
#include <QString>

#include <optional>

namespace obrotki {

class SettingsStore;

enum class Language { Polish, English };

// The language of a locale: English for an English locale, Polish for any other.
Language LanguageOfLocale(const QLocale& locale);
// The language of the user's locale, by its first user-interface language.
Language SystemLanguage();
// The language the game starts in: the player's remembered choice, or the locale's.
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
