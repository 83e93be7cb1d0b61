// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into programs that carry the sound player themselves (the tests): names its factory
// before main, so the game plays through it without loading the module.

#include "sound/SoundPlayer.h"

extern "C" obrotki::SoundPlayer* obrotki_create_sound_player();

namespace {

const bool registered = [] {
    obrotki::SetLinkedSoundPlayer(&obrotki_create_sound_player);
    return true;
}();

} // namespace
