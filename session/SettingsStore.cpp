// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/SettingsStore.h"

#include "core/OutsideFiles.h"
#include "records/RecordBytes.h"
#include "records/Roster.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

namespace obrotki {

namespace {

constexpr char kColourMarksKey[] = "colourMarks";
constexpr char kShowParKey[] = "showPar";
constexpr char kLastPlayerSlotKey[] = "lastPlayer/slot";
constexpr char kLastPlayerNameKey[] = "lastPlayer/name";
constexpr char kLanguageKey[] = "language";
constexpr char kPracticeSetKey[] = "practiceSet";
constexpr char kSizeKey[] = "size";
constexpr char kPauseWhenAwayKey[] = "pauseWhenAway";
constexpr char kNoClockKey[] = "noClock";
constexpr char kAnimateTurnsKey[] = "animateTurns";
constexpr char kThemeKey[] = "theme";

constexpr char kName[] = "obrotki";

// The player's own files QSettings reads: the game's, and the one of every program of its
// organisation, which has the same name.
QStringList UserFiles()
{
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString ini = QLatin1String(kName) + QStringLiteral(".ini");
    return {config.filePath(QLatin1String(kName) + QLatin1Char('/') + ini), config.filePath(ini)};
}

// QSettings reads its files when it is made and writes through a temporary file and a rename,
// so a crash never leaves half a file. It would wait for ever on a FIFO, and it follows a link to
// wherever it leads and renames its copy over the link's target, which would replace a device
// by a regular file. While a file of the player's is (or links to) anything but a regular file
// the settings are neither read nor written: the defaults apply, and a choice lasts for the run.
std::unique_ptr<QSettings> OpenSettings()
{
    const QStringList files = UserFiles();
    if (!std::all_of(files.begin(), files.end(),
                     [](const QString& file) { return MayReplace(QFile::encodeName(file).toStdString()); }))
        return nullptr;
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QLatin1String(kName),
                                       QLatin1String(kName));
}

QVariant Value(const char* key)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    return settings ? settings->value(QLatin1String(key)) : QVariant();
}

bool ReadBool(const char* key, bool fallback)
{
    const QVariant value = Value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Read from the file, a value is text; anything but a plain true or false is damage, and
    // the default applies.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return fallback;
}

void Write(const std::initializer_list<std::pair<const char*, QVariant>>& values)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (!settings)
        return;
    for (const auto& [key, value] : values)
        settings->setValue(QLatin1String(key), value);
    settings->sync();
}

void Write(const char* key, const QVariant& value) { Write({{key, value}}); }

} // namespace

bool SettingsStore::ColourMarks() const { return ReadBool(kColourMarksKey, false); }

void SettingsStore::SetColourMarks(bool on) { Write(kColourMarksKey, on); }

bool SettingsStore::ShowPar() const { return ReadBool(kShowParKey, false); }

void SettingsStore::SetShowPar(bool on) { Write(kShowParKey, on); }

std::optional<LastPlayer> SettingsStore::LastPlayerChosen() const
{
    bool isNumber = false;
    const int slot = Value(kLastPlayerSlotKey).toInt(&isNumber);
    const QString name = Value(kLastPlayerNameKey).toString();
    // A slot no roster holds (kNoRosterSlot aside) or a name no player can have is damage, and
    // there is no last player.
    const bool named = !name.isEmpty() && name.toUcs4().size() <= kMaxNameLength;
    if (!isNumber || slot < kNoRosterSlot || slot > kRosterSlots || !named)
        return std::nullopt;
    return LastPlayer{slot, name};
}

void SettingsStore::SetLastPlayer(const LastPlayer& player)
{
    Write({{kLastPlayerSlotKey, player.slot}, {kLastPlayerNameKey, player.name}});
}

QString SettingsStore::LanguageChosen() const
{
    const QVariant value = Value(kLanguageKey);
    const QString code = value.typeId() == QMetaType::QString ? value.toString() : QString();
    return code == QLatin1String("pl") || code == QLatin1String("en") ? code : QString();
}

void SettingsStore::SetLanguage(const QString& code) { Write(kLanguageKey, code); }

QString SettingsStore::PracticeSetChosen() const
{
    const QVariant value = Value(kPracticeSetKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::SetPracticeSet(const QString& name) { Write(kPracticeSetKey, name); }

QString SettingsStore::SizeChosen() const
{
    const QVariant value = Value(kSizeKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::SetSize(const QString& code) { Write(kSizeKey, code); }

bool SettingsStore::PauseWhenAway() const { return ReadBool(kPauseWhenAwayKey, false); }

void SettingsStore::SetPauseWhenAway(bool on) { Write(kPauseWhenAwayKey, on); }

bool SettingsStore::NoClock() const { return ReadBool(kNoClockKey, false); }

void SettingsStore::SetNoClock(bool on) { Write(kNoClockKey, on); }
bool SettingsStore::AnimateTurns() const { return ReadBool(kAnimateTurnsKey, false); }

void SettingsStore::SetAnimateTurns(bool on) { Write(kAnimateTurnsKey, on); }

QString SettingsStore::ThemeChosen() const
{
    const QVariant value = Value(kThemeKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::SetTheme(const QString& code) { Write(kThemeKey, code); }

} // namespace obrotki
