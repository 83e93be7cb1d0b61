// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/ResourcePaths.h"

namespace obrotki::resources {

// These must match the aliases in resources.qrc.
const char kSpriteSheet[] = ":/Figury.bmp";
const char kSoundRuch[] = ":/sounds/Ruch.wav";
const char kSoundFinal[] = ":/sounds/Final.wav";
const char kSoundKoniec[] = ":/sounds/Koniec.wav";
const char kIcon[] = ":/Obrotki.ico";
const char kOrnament[] = ":/Ornament.bmp";
const char kWindowIcon[] = ":/icons/obrotki-64.png";

} // namespace obrotki::resources
