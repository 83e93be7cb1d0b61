// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/GameSounds.h"

#include "sound/SoundPlayer.h"
#include "sound/WaveFile.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace obrotki {

namespace {

// Starts a round's sounds and tells how long they last: Play prefers the player from the loader,
// and with none it reads the WAV itself, so the duration comes back either way.
QString SoundResource(Sound sound)
{
    switch (sound) {
    case Sound::Ruch: return QStringLiteral(":/sounds/Ruch.wav");
    case Sound::Final: return QStringLiteral(":/sounds/Final.wav");
    case Sound::Koniec: return QStringLiteral(":/sounds/Koniec.wav");
    }
    return {};
}

} // namespace

void ExitAfterSounds(int exitCode)
{
    // _Exit need not flush stdio buffers, so this must come first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

GameSounds::GameSounds(PlayerLoader loadPlayer) : loadPlayer_(std::move(loadPlayer)) {}
GameSounds::~GameSounds() = default;

int GameSounds::Play(Sound sound)
{
    // The exchange empties the loader before calling it, so a loader that gives no player is not
    // asked again.
    if (loadPlayer_)
        player_ = std::exchange(loadPlayer_, nullptr)();
    const QString resource = SoundResource(sound);
    if (player_)
        return player_->Play(resource);
    const std::optional<Wave> wave = LoadWave(resource);
    return wave ? wave->DurationMs() : 0;
}

} // namespace obrotki
