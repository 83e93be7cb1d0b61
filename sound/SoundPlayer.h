// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game sees of the sound player, which lives in a module of its own
// (libobrotki_sound_player.so, with Qt Multimedia) loaded on the first sound. The module exports
// one function with C linkage, kSoundPlayerFactory, that makes a player.

#include <QString>

namespace obrotki {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the WAV resource and returns its duration in milliseconds (0 when it is not one).
    virtual int Play(const QString& resourcePath) = 0;
};

using SoundPlayerFactory = SoundPlayer* (*)();
inline constexpr char kSoundPlayerModule[] = "obrotki_sound_player";
inline constexpr char kSoundPlayerFactory[] = "obrotki_create_sound_player";

// A program that links the player itself (the tests) names its factory here; the module is
// then never looked for.
void SetLinkedSoundPlayer(SoundPlayerFactory factory);

// Ends a program that may have played a sound, once its own objects are gone and its files
// closed: flushes the standard streams and leaves without running the libraries' global
// destructors. Qt Multimedia tears its PulseAudio connection down in one of them, and aborts
// when a server event about the sink arrives meanwhile, which happens in about one exit in
// ten within two seconds of a sound.
[[noreturn]] void ExitAfterSounds(int exitCode);

} // namespace obrotki
