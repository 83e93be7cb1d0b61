// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The translators of the game's texts and of Qt's, swapped as the language changes.

#include "session/Language.h"

#include "session/SettingsStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace obrotki {

namespace {

// The game's own catalogues, embedded by qt_add_translations.
constexpr char kGameCatalogues[] = ":/i18n";
// Qt's catalogues of the modules whose texts the player can meet.
constexpr const char* kQtCatalogues[] = {"qtbase", "qtmultimedia"};

Language current = Language::Polish;
bool qtCatalogueLoaded = false;
QList<QPointer<QTranslator>> installed;

void RemoveTranslators()
{
    for (const QPointer<QTranslator>& translator : installed) {
        if (!translator)
            continue;
        QCoreApplication::removeTranslator(translator);
        delete translator.data();
    }
    installed.clear();
}

bool Install(const QString& file, const QString& directory)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, directory)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed << translator;
    return true;
}

} // namespace

Language StartupLanguage(const SettingsStore& settings)
{
    return LanguageFromCode(settings.LanguageChosen()).value_or(Language::Polish);
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pl");
}

std::optional<Language> LanguageFromCode(const QString& code)
{
    if (code == QLatin1String("pl"))
        return Language::Polish;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

void ApplyLanguage(Language language)
{
    RemoveTranslators();
    current = language;
    const QString code = LanguageCode(language);
    // Polish is the language of the game's texts: only English needs a catalogue of ours.
    if (language == Language::English)
        Install(QStringLiteral("obrotki_") + code, QString::fromLatin1(kGameCatalogues));
    qtCatalogueLoaded = false;
    const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : kQtCatalogues) {
        const bool loaded = Install(QString::fromLatin1(catalogue) + QLatin1Char('_') + code, qtDirectory);
        if (catalogue == kQtCatalogues[0])
            qtCatalogueLoaded = loaded;
    }
    // Removing and installing translators sends LanguageChange already, but not when neither
    // language has a catalogue; the windows show their texts anew either way.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    // The application posts the change to its windows; they take it now, not at the next turn
    // of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language CurrentLanguage() { return current; }

bool QtCatalogueLoaded() { return qtCatalogueLoaded; }

} // namespace obrotki
