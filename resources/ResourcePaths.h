// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the embedded pictures and sounds are found (Qt resource paths). Linking
// obrotki_resources makes them available; nothing needs initialising.

namespace obrotki::resources {

extern const char kSpriteSheet[];  // "Figury", 300 x 30, ten 30 x 30 tiles
extern const char kSoundRuch[];    // a move
extern const char kSoundFinal[];   // a solved board
extern const char kSoundKoniec[];  // a finished game
extern const char kIcon[];         // the window icon, 32 x 32
extern const char kOrnament[];     // the main window's vine ornament
extern const char kWindowIcon[];   // 64 x 64 rendering of the icon, with alpha, on the window

} // namespace obrotki::resources
