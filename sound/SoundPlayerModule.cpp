// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound player module's entry: the game loads it on the first sound and calls this.

#include "sound/SoundPlayer.h"
#include "sound/WavePlayer.h"

namespace {

class ModulePlayer final : public obrotki::SoundPlayer {
public:
    int Play(const QString& resourcePath) override { return player_.Play(resourcePath); }

private:
    obrotki::WavePlayer player_;
};

} // namespace

extern "C" Q_DECL_EXPORT obrotki::SoundPlayer* obrotki_create_sound_player()
{
    return new ModulePlayer;
}
