// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Colour marks: a small symbol of its own on each of the nine coloured buttons, so that a
// player who does not tell the colours apart tells the pieces apart by shape. The stone tile
// (code 0) carries no mark: its granite already looks like nothing else.
#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <string_view>

namespace obrotki {

constexpr int kMarkSize = 10;   // a mark is 10 x 10 pixels ...
constexpr int kMarkOffset = 10; // ... on pixels 10 ... 19 of its sprite, the middle of the button's flat face
constexpr int kFirstMarkedCode = 1;
constexpr int kLastMarkedCode = 9;

// A mark's pixels row by row, '#' for ink and '.' for the face showing through.
using MarkPattern = std::array<std::string_view, kMarkSize>;

bool HasColourMark(int code);
// The pattern of a code 1 ... 9; throws std::out_of_range for any other code.
const MarkPattern& ColourMarkOf(int code);

// The WCAG contrast ratio of two colours, from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(QRgb a, QRgb b);
// Black or white, whichever stands out more against the face colour.
QRgb MarkInk(QRgb face);

// A copy of a sprite sheet (ten square tiles as wide as the sheet is high) in which every button
// carries its mark, drawn in the ink that suits the colour at the middle of the button's face.
// On a larger sheet each pixel of a pattern is a block of the pixels its place covers.
QImage WithColourMarks(const QImage& sheet);

} // namespace obrotki
