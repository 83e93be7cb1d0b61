// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The round's three sounds, played from the embedded WAV files. The player, and Qt Multimedia
// with it, is loaded on the first sound, so a game that is never heard never loads it. Without
// a player the sounds are not heard but last as long as ever.

#include "core/RoundServices.h"

#include <functional>
#include <memory>

namespace obrotki {

class SoundPlayer;

class GameSounds : public SoundOutput {
public:
    // Gives the player, or none; called once, on the first sound.
    using PlayerLoader = std::function<std::unique_ptr<SoundPlayer>()>;

    explicit GameSounds(PlayerLoader loadPlayer);
    ~GameSounds() override;

    int Play(Sound sound) override;

private:
    PlayerLoader loadPlayer_;
    std::unique_ptr<SoundPlayer> player_;
};

} // namespace obrotki
