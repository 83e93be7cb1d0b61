// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/SettingsHarness.h"

#include "records/RecordBytes.h"
#include "records/Roster.h"
#include "session/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QString>

#include <chrono>
#include <filesystem>
#include <optional>

namespace obrotki::fuzz {

namespace {

constexpr char kConfigDir[] = "config";
constexpr char kSettingsFile[] = "config/obrotki/obrotki.ini";

// Every choice as the game reads it.
struct Choices {
    bool colourMarks = false;
    bool showPar = false;
    std::optional<LastPlayer> lastPlayer;
    QString language;
    QString practiceSet;
    QString size;
    QString theme;

    friend bool operator==(const Choices& a, const Choices& b)
    {
        const auto player = [](const std::optional<LastPlayer>& p) {
            return p ? std::optional(std::pair(p->slot, p->name)) : std::nullopt;
        };
        return a.colourMarks == b.colourMarks && a.showPar == b.showPar && player(a.lastPlayer) == player(b.lastPlayer) &&
               a.language == b.language && a.practiceSet == b.practiceSet && a.size == b.size &&
               a.theme == b.theme;
    }
};

Choices Read(const SettingsStore& store)
{
    return {store.ColourMarks(), store.ShowPar(),      store.LastPlayerChosen(),
            store.LanguageChosen(), store.PracticeSetChosen(), store.SizeChosen(), store.ThemeChosen()};
}

// QSettings keeps each file it has read and reads it again only when its size or time of change
// differ; every file this harness puts in place gets a time of its own, long past.
void MarkAsNew()
{
    static int generation = 0;
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10);
    std::filesystem::last_write_time(kSettingsFile, past + std::chrono::seconds(++generation));
}

void PlaceSettingsFile(std::span<const std::uint8_t> input)
{
    static const bool pathSet = [] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString((std::filesystem::current_path() / kConfigDir).string()));
        return true;
    }();
    (void)pathSet;
    std::filesystem::create_directories(std::filesystem::path(kSettingsFile).parent_path());
    WriteWholeFile(kSettingsFile, input);
    MarkAsNew();
}

// A value the game could not have stored is no choice.
void CheckInRange(const Choices& choices)
{
    Check(choices.language.isEmpty() || choices.language == QLatin1String("pl") || choices.language == QLatin1String("en"),
          "a language the game does not have");
    if (const auto& player = choices.lastPlayer) {
        Check(player->slot >= kNoRosterSlot && player->slot <= kRosterSlots, "a last player's slot outside 0 ... 30");
        Check(!player->name.isEmpty() && player->name.toUcs4().size() <= kMaxNameLength,
              "a last player's name no player can have");
    }
}

const QString kPlayerName = QStringLiteral("Żółć=[x]");
const QString kSetName = QStringLiteral("Mój zestaw; #1 \"a\\b\"");

// One choice changed: `change` makes it in the choices, `store` tells the store the new choice.
struct Change {
    const char* what;
    void (*change)(Choices&);
    void (*store)(SettingsStore&, const Choices&);
};

// Each change, made on whatever the file held, is read back and leaves every other choice as it was.
const Change kChanges[] = {
    {"colour marks", [](Choices& c) { c.colourMarks = !c.colourMarks; },
     [](SettingsStore& s, const Choices& c) { s.SetColourMarks(c.colourMarks); }},
    {"par", [](Choices& c) { c.showPar = !c.showPar; }, [](SettingsStore& s, const Choices& c) { s.SetShowPar(c.showPar); }},
    {"last player", [](Choices& c) { c.lastPlayer = LastPlayer{kRosterSlots, kPlayerName}; },
     [](SettingsStore& s, const Choices& c) { s.SetLastPlayer(*c.lastPlayer); }},
    {"language", [](Choices& c) { c.language = c.language == QLatin1String("en") ? "pl" : "en"; },
     [](SettingsStore& s, const Choices& c) { s.SetLanguage(c.language); }},
    {"practice set", [](Choices& c) { c.practiceSet = kSetName; },
     [](SettingsStore& s, const Choices& c) { s.SetPracticeSet(c.practiceSet); }},
    {"size", [](Choices& c) { c.size = c.size == QLatin1String("150") ? "fit" : "150"; },
     [](SettingsStore& s, const Choices& c) { s.SetSize(c.size); }},
};

// The game reads its settings with its application made, and so must the harness: a value
// stored as "@Variant(...)" may name a picture type (a QPixmap), which Qt cannot even make
// without a GUI application.
void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "settings-harness";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

} // namespace

void RunSettingsInput(std::span<const std::uint8_t> input)
{
    EnsureApplication();
    EnterEmptyWorkDir();
    PlaceSettingsFile(input);
    SettingsStore store;
    Choices expected = Read(store);
    CheckInRange(expected);
    for (const Change& change : kChanges) {
        change.change(expected);
        change.store(store, expected);
        const Choices after = Read(store);
        CheckInRange(after);
        Check(after == expected, std::string("changing the ") + change.what + " changed other choices or none");
    }
    // The file the changes wrote holds them all, as a later run reads it.
    if (std::filesystem::exists(kSettingsFile)) {
        MarkAsNew();
        Check(Read(store) == expected, "the written settings file reads back otherwise");
    }
}

} // namespace obrotki::fuzz
