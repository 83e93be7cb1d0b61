// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game sees of the sound player, which lives in a Qt plug-in of its own
// (libobrotki_sound_player.so, with Qt Multimedia) loaded on the first sound.

#include <QObject>
#include <QString>

#include <memory>

namespace obrotki {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the WAV resource and returns its duration in milliseconds (0 when it is not one).
    virtual int Play(const QString& resourcePath) = 0;
};

// The plug-in's interface: it makes the player.
class SoundPlayerPlugin {
public:
    virtual ~SoundPlayerPlugin() = default;
    virtual std::unique_ptr<SoundPlayer> MakePlayer() = 0;
};

// The plug-in's file name in the program's directory, without its prefix and suffix.
inline constexpr char kSoundPlayerPlugin[] = "obrotki_sound_player";

// Ends a program that may have played a sound, once its own objects are gone and its files
// closed: flushes the standard streams and leaves without running the libraries' global
// destructors. Qt Multimedia tears its PulseAudio connection down in one of them, and aborts
// when a server event about the sink arrives meanwhile, which happens in about one exit in
// ten within two seconds of a sound.
[[noreturn]] void ExitAfterSounds(int exitCode);

} // namespace obrotki

#define ObrotkiSoundPlayerPlugin_iid "io.github.obrotki.Obrotki.SoundPlayerPlugin/1.0"
Q_DECLARE_INTERFACE(obrotki::SoundPlayerPlugin, ObrotkiSoundPlayerPlugin_iid)
