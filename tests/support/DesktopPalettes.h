// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dark desktop scheme as a desktop's colour tool gives it, for window tests of the looks.

#include <QColor>
#include <QPalette>

namespace obrotki::test {

// Dark grey surfaces, white texts.
inline QPalette DarkDesktop()
{
    QPalette palette(QColor(0x42, 0x42, 0x42), QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2E, 0x2E, 0x2E));
    palette.setColor(QPalette::Highlight, QColor(0x0C, 0x6B, 0xC0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace obrotki::test
