// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the sprite sheet Figury.bmp: nine glossy bevelled buttons and one granite stone tile,
// each 30 by 30 pixels, side by side (draw/SpriteArt). Usage: make_sprite_sheet [output folder]

#include "draw/SpriteArt.h"
#include "tools/resources/Bmp24.h"
#include "tools/resources/ByteWriter.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    try {
        const auto path = obrotki::tools::OutputFolder(argc, argv) / "Figury.bmp";
        obrotki::tools::SaveBytes(path, obrotki::tools::EncodeBmp24(obrotki::SpriteSheetArt(obrotki::kArtTileSize)));
        std::cout << "wrote " << path.string() << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
