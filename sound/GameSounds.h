// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The round's three sounds, played from the embedded WAV files. The player, and Qt Multimedia
// with it, is loaded on the first sound, so a game that is never heard never loads it. Without
// the player module the sounds are not heard but last as long as ever.

#include "core/RoundEvents.h"

#include <memory>

namespace obrotki {

class SoundPlayer;

class GameSounds : public SoundOutput {
public:
    GameSounds();
    ~GameSounds() override;

    int Play(Sound sound) override;

private:
    std::unique_ptr<SoundPlayer> player_;
    bool loaded_ = false;
};

} // namespace obrotki
