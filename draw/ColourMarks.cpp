// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The nine mark patterns and the marked sprite sheet. The shapes differ in outline, not in
// size or direction alone, so no pair can be mistaken for another whatever colours they sit on.

#include "draw/ColourMarks.h"

#include "draw/BoardView.h"
#include "draw/Scale.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace obrotki {

namespace {

constexpr char kInk = '#';
constexpr int kFaceMiddle = kSpriteSize / 2 - 1; // pixel 14, wholly inside the flat face
constexpr QRgb kBlackInk = 0xFF000000;
constexpr QRgb kWhiteInk = 0xFFFFFFFF;

// Codes 1 ... 9: green, red, blue, pink, yellow, navy, lime, brown, grey.
const std::array<MarkPattern, kLastMarkedCode> kMarks = {{
    {// triangle
     "....##....", "....##....", "...####...", "...####...", "..######..",
     "..######..", ".########.", ".########.", "##########", "##########"},
    {// disk
     "...####...", ".########.", ".########.", "##########", "##########",
     "##########", "##########", ".########.", ".########.", "...####..."},
    {// hollow square
     "##########", "##########", "##......##", "##......##", "##......##",
     "##......##", "##......##", "##......##", "##########", "##########"},
    {// plus
     "....##....", "....##....", "....##....", "....##....", "##########",
     "##########", "....##....", "....##....", "....##....", "....##...."},
    {// one bar
     "..........", "..........", "..........", "..........", "##########",
     "##########", "..........", "..........", "..........", ".........."},
    {// diamond
     "....##....", "...####...", "..######..", ".########.", "##########",
     "##########", ".########.", "..######..", "...####...", "....##...."},
    {// cross
     "##......##", "###....###", ".###..###.", "..######..", "...####...",
     "...####...", "..######..", ".###..###.", "###....###", "##......##"},
    {// two bars
     "..........", "..........", "##########", "##########", "..........",
     "..........", "##########", "##########", "..........", ".........."},
    {// three dots
     "....##....", "...####...", "...####...", "....##....", "..........",
     "..........", ".##....##.", "####..####", "####..####", ".##....##."},
}};

double LinearChannel(int value)
{
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(QRgb colour)
{
    return 0.2126 * LinearChannel(qRed(colour)) + 0.7152 * LinearChannel(qGreen(colour)) +
           0.0722 * LinearChannel(qBlue(colour));
}

// The first pixel of a tile `tileSize` pixels wide that the 30-pixel tile's pixel `unit` covers.
int PixelOfUnit(int unit, int tileSize) { return ScaledLength(unit, double(tileSize) / kSpriteSize); }

// Code c's button is tile c - 1 of the sheet; each pixel of the pattern covers the pixels its
// place in the 30-pixel tile covers in a tile of the sheet's size.
void DrawMark(QImage& sheet, int code)
{
    const int tile = sheet.height();
    const int left = (code - 1) * tile;
    const int middle = PixelOfUnit(kFaceMiddle, tile);
    const QRgb ink = MarkInk(sheet.pixel(left + middle, middle));
    const MarkPattern& mark = ColourMarkOf(code);
    for (int y = 0; y < kMarkSize; ++y)
        for (int x = 0; x < kMarkSize; ++x)
            if (mark[y][x] == kInk)
                for (int py = PixelOfUnit(kMarkOffset + y, tile); py < PixelOfUnit(kMarkOffset + y + 1, tile); ++py)
                    for (int px = PixelOfUnit(kMarkOffset + x, tile); px < PixelOfUnit(kMarkOffset + x + 1, tile); ++px)
                        sheet.setPixel(left + px, py, ink);
}

} // namespace

bool HasColourMark(int code) { return code >= kFirstMarkedCode && code <= kLastMarkedCode; }

const MarkPattern& ColourMarkOf(int code)
{
    if (!HasColourMark(code))
        throw std::out_of_range("Sprite code " + std::to_string(code) + " has no colour mark");
    return kMarks[code - kFirstMarkedCode];
}

double ContrastRatio(QRgb a, QRgb b)
{
    constexpr double kFlare = 0.05;
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + kFlare) / (std::min(la, lb) + kFlare);
}

QRgb MarkInk(QRgb face)
{
    return ContrastRatio(face, kWhiteInk) >= ContrastRatio(face, kBlackInk) ? kWhiteInk : kBlackInk;
}

QImage WithColourMarks(const QImage& sheet)
{
    QImage marked = sheet.convertToFormat(QImage::Format_RGB32);
    for (int code = kFirstMarkedCode; code <= kLastMarkedCode; ++code)
        DrawMark(marked, code);
    return marked;
}

} // namespace obrotki
