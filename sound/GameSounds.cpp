// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/GameSounds.h"

#include "sound/SoundPlayer.h"
#include "sound/WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace obrotki {

namespace {

SoundPlayerFactory linkedFactory = nullptr;

QString SoundResource(Sound sound)
{
    switch (sound) {
    case Sound::Ruch: return QStringLiteral(":/sounds/Ruch.wav");
    case Sound::Final: return QStringLiteral(":/sounds/Final.wav");
    case Sound::Koniec: return QStringLiteral(":/sounds/Koniec.wav");
    }
    return {};
}

// The module next to the program; it stays loaded until the program ends.
SoundPlayerFactory LoadFactory()
{
    if (linkedFactory)
        return linkedFactory;
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kSoundPlayerModule)));
    const auto factory = reinterpret_cast<SoundPlayerFactory>(module.resolve(kSoundPlayerFactory));
    if (!factory)
        qWarning("The sounds are off: %s", qPrintable(module.errorString()));
    return factory;
}

} // namespace

void SetLinkedSoundPlayer(SoundPlayerFactory factory) { linkedFactory = factory; }

void ExitAfterSounds(int exitCode)
{
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

GameSounds::GameSounds() = default;
GameSounds::~GameSounds() = default;

int GameSounds::Play(Sound sound)
{
    if (!loaded_) {
        loaded_ = true;
        if (const SoundPlayerFactory factory = LoadFactory())
            player_.reset(factory());
    }
    const QString resource = SoundResource(sound);
    if (player_)
        return player_->Play(resource);
    const std::optional<Wave> wave = LoadWave(resource);
    return wave ? wave->DurationMs() : 0;
}

} // namespace obrotki
