// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The round's three sounds, played from the embedded WAV files. The audio output is opened on
// the first sound, so a game that is never heard never sets it up.

#include "RoundEvents.h"

#include <memory>

namespace obrotki {

class WavePlayer;

class GameSounds : public SoundOutput {
public:
    GameSounds();
    ~GameSounds() override;

    int Play(Sound sound) override;

private:
    std::unique_ptr<WavePlayer> player_;
};

} // namespace obrotki
