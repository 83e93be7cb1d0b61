// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSounds.h"

#include "WavePlayer.h"

namespace obrotki {

namespace {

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

GameSounds::GameSounds() = default;
GameSounds::~GameSounds() = default;

int GameSounds::Play(Sound sound)
{
    if (!player_)
        player_ = std::make_unique<WavePlayer>();
    return player_->Play(SoundResource(sound));
}

} // namespace obrotki
