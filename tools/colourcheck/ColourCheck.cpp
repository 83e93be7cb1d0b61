// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the pictures that show the colour marks at work: the embedded sprite sheet without and
// with its marks (one row each, three times the size), as it is and as seen with protanopia,
// deuteranopia, tritanopia and in grey. Usage: colourcheck <output folder>

#include "draw/ColourMarks.h"
#include "tools/colourcheck/ColourVision.h"

#include "draw/BoardView.h"

#include <QImage>
#include <QPainter>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace obrotki;
using namespace obrotki::colourcheck;

constexpr int kMagnification = 3;

// The plain sheet over the marked one, magnified with square pixels.
QImage PlainOverMarked(const QImage& sheet)
{
    QImage both(sheet.width(), 2 * sheet.height(), QImage::Format_RGB32);
    QPainter painter(&both);
    painter.drawImage(0, 0, sheet);
    painter.drawImage(0, sheet.height(), WithColourMarks(sheet));
    painter.end();
    return both.scaled(both.size() * kMagnification, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void Save(const QImage& picture, const std::filesystem::path& path)
{
    if (!picture.save(QString::fromStdString(path.string()), "PNG"))
        throw std::runtime_error("cannot write " + path.string());
    std::cout << "wrote " << path.string() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: colourcheck <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const QImage sheets = PlainOverMarked(LoadSpriteSheet());
        Save(sheets, folder / "normal.png");
        for (Vision vision : kAllVisions)
            Save(Simulate(vision, sheets), folder / (std::string(VisionName(vision)) + ".png"));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
