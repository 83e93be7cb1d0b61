// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the main window's ornament Ornament.bmp, 50 by 88 pixels (draw/OrnamentArt).
// Usage: make_ornament [output folder]

#include "draw/OrnamentArt.h"
#include "tools/resources/Bmp24.h"
#include "tools/resources/ByteWriter.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    try {
        const auto path = obrotki::tools::OutputFolder(argc, argv) / "Ornament.bmp";
        obrotki::tools::SaveBytes(path, obrotki::tools::EncodeBmp24(obrotki::OrnamentArt(1.0)));
        std::cout << "wrote " << path.string() << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
