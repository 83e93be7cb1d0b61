// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SettingsStore.h"

#include "records/RecordBytes.h"
#include "records/Roster.h"

#include <QSettings>
#include <QVariant>

namespace obrotki {

namespace {

constexpr char kSoundKey[] = "sound";
constexpr char kColourMarksKey[] = "colourMarks";
constexpr char kShowParKey[] = "showPar";
constexpr char kLastPlayerSlotKey[] = "lastPlayer/slot";
constexpr char kLastPlayerNameKey[] = "lastPlayer/name";
constexpr char kLanguageKey[] = "language";
constexpr char kPracticeSetKey[] = "practiceSet";
constexpr char kSizeKey[] = "size";

// QSettings can be neither copied nor moved. Returning the temporary itself builds it straight in
// the caller's object, so this must stay a single return expression without a named local.
QSettings OpenSettings()
{
    // The INI format is asked for by name, so the settings lie in a file in the user's scope on
    // Windows too, not in the registry.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("obrotki"), QStringLiteral("obrotki"));
}

// A value set earlier in this run may come back from Qt's memory still as a bool, while one loaded
// from the file is text, so both types are accepted.
bool ReadBool(const char* key, bool fallback)
{
    const QVariant value = OpenSettings().value(QLatin1String(key));
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Read from the file, a value is text; anything but a plain true or false is damage, and
    // the default applies.
    if (value.typeId() == QMetaType::QString) {
        // The comparison is exact: "True" or "1" gives the default, although QVariant's own
        // conversion would take both for true.
        const QString text = value.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    // A key that was never written gives an invalid QVariant and ends here as well.
    return fallback;
}

// QSettings writes through a temporary file and a rename, so a crash never leaves half a file.
void Write(const char* key, const QVariant& value)
{
    // The sync writes at once, so the next read, which opens its own QSettings, finds the new
    // value.
    QSettings settings = OpenSettings();
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}

} // namespace

bool SettingsStore::SoundOn() const { return ReadBool(kSoundKey, true); }

void SettingsStore::SetSoundOn(bool on) { Write(kSoundKey, on); }

bool SettingsStore::ColourMarks() const { return ReadBool(kColourMarksKey, false); }

void SettingsStore::SetColourMarks(bool on) { Write(kColourMarksKey, on); }

bool SettingsStore::ShowPar() const { return ReadBool(kShowParKey, false); }

void SettingsStore::SetShowPar(bool on) { Write(kShowParKey, on); }

// Slots count from 1 to kRosterSlots. A missing key leaves isNumber false and so gives no player.
std::optional<LastPlayer> SettingsStore::LastPlayerChosen() const
{
    const QSettings settings = OpenSettings();
    bool isNumber = false;
    const int slot = settings.value(QLatin1String(kLastPlayerSlotKey)).toInt(&isNumber);
    const QString name = settings.value(QLatin1String(kLastPlayerNameKey)).toString();
    // A slot or a name no roster holds is damage, and there is no last player.
    const bool named = !name.isEmpty() && name.toUcs4().size() <= kMaxNameLength;
    // The name is measured in Unicode code points: a character outside the basic plane takes two
    // QChars but counts once.
    if (!isNumber || slot < 1 || slot > kRosterSlots || !named)
        return std::nullopt;
    return LastPlayer{slot, name};
}

void SettingsStore::SetLastPlayer(const LastPlayer& player)
{
    // Slot and name go through one object and one sync, so they reach the file together.
    QSettings settings = OpenSettings();
    settings.setValue(QLatin1String(kLastPlayerSlotKey), player.slot);
    settings.setValue(QLatin1String(kLastPlayerNameKey), player.name);
    settings.sync();
}

// Returns "pl", "en" or an empty string, which means that no usable choice is stored.
QString SettingsStore::LanguageChosen() const
{
    const QVariant value = OpenSettings().value(QLatin1String(kLanguageKey));
    const QString code = value.typeId() == QMetaType::QString ? value.toString() : QString();
    return code == QLatin1String("pl") || code == QLatin1String("en") ? code : QString();
}

void SettingsStore::SetLanguage(const QString& code) { Write(kLanguageKey, code); }

// QSettings reads INI text with an unquoted comma as a string list, which counts here as no
// choice. Whether a set of the returned name exists is left to the caller.
QString SettingsStore::PracticeSetChosen() const
{
    const QVariant value = OpenSettings().value(QLatin1String(kPracticeSetKey));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::SetPracticeSet(const QString& name) { Write(kPracticeSetKey, name); }

QString SettingsStore::SizeChosen() const
{
    const QVariant value = OpenSettings().value(QLatin1String(kSizeKey));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::SetSize(const QString& code) { Write(kSizeKey, code); }

} // namespace obrotki
