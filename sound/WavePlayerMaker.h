// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound player plug-in: makes players that play through WavePlayer and Qt Multimedia.

#include "sound/SoundPlayer.h"

#include <QObject>

namespace obrotki {

class WavePlayerMaker : public QObject, public SoundPlayerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ObrotkiSoundPlayerPlugin_iid)
    Q_INTERFACES(obrotki::SoundPlayerPlugin)

public:
    std::unique_ptr<SoundPlayer> MakePlayer() override;
};

} // namespace obrotki
