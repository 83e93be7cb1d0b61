// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's remembered settings in window tests, which run with XDG_CONFIG_HOME set.

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>

namespace obrotki::test {

inline std::filesystem::path SettingsFile()
{
    return std::filesystem::path(qgetenv("XDG_CONFIG_HOME").toStdString()) / "obrotki" / "obrotki.ini";
}

// Every test starts from the settings of a first run and leaves none behind.
struct FreshSettings {
    FreshSettings() { std::filesystem::remove(SettingsFile()); }
    ~FreshSettings() { std::filesystem::remove(SettingsFile()); }
};

} // namespace obrotki::test
