// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's two plug-ins, the sound player and the history window, are loaded when they are
// first needed, so that their Qt libraries cost nothing at start-up. A program that carries a
// plug-in itself (the tests link static twins) uses that one; any other finds the plug-in in its
// own directory. A plug-in that cannot be loaded is reported as a warning, and the program goes
// on without it.

#include "sound/SoundPlayer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace obrotki {

// The instance of the plug-in of interface `iid`: the linked one, else the one in
// <program directory>/lib<baseName>.so; null after a warning when there is none.
QObject* LoadPlugin(const QString& baseName, const char* iid);

template <typename Interface>
Interface* LoadPlugin(const QString& baseName)
{
    return qobject_cast<Interface*>(LoadPlugin(baseName, qobject_interface_iid<Interface*>()));
}

// A new player from the sound player plug-in, or none when the plug-in is missing.
std::unique_ptr<SoundPlayer> LoadSoundPlayer();

} // namespace obrotki
