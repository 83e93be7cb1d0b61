// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour vision simulations of the colourcheck tool: neutral colours stay neutral, each
// deficiency merges a pair of colours it is known to confuse and no other deficiency does, and
// grey is the colour's luminance.

#include "tools/colourcheck/ColourVision.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace obrotki::colourcheck {
namespace {

constexpr double kLookAlike = 0.03;  // simulated colours closer than this are confused
constexpr double kTellApart = 0.15;  // colours farther apart than this are not

TEST(ColourVision, BlackWhiteAndGreysStayAsTheyAre)
{
    for (Vision vision : kAllVisions) {
        for (int level : {0x00, 0x20, 0x80, 0xC1, 0xFF}) {
            const QRgb simulated = Simulate(vision, qRgb(level, level, level));
            for (int channel : {qRed(simulated), qGreen(simulated), qBlue(simulated)})
                EXPECT_LE(std::abs(channel - level), 1) << VisionName(vision) << " grey " << level;
        }
    }
}

TEST(ColourVision, EachDeficiencyMergesItsOwnConfusionPair)
{
    struct Pair { Vision confusedBy; QRgb a, b; const char* what; };
    const Pair pairs[] = {
        {Vision::Protanopia, qRgb(255, 0, 0), qRgb(0, 105, 0), "red and dark green"},
        {Vision::Deuteranopia, qRgb(255, 0, 0), qRgb(135, 150, 0), "red and olive"},
        {Vision::Tritanopia, qRgb(255, 128, 0), qRgb(235, 115, 110), "orange and salmon"},
    };
    for (const Pair& pair : pairs) {
        EXPECT_GT(LinearDistance(pair.a, pair.b), kTellApart) << pair.what;
        for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
            const double distance = LinearDistance(Simulate(vision, pair.a), Simulate(vision, pair.b));
            if (vision == pair.confusedBy)
                EXPECT_LT(distance, kLookAlike) << pair.what << " with " << VisionName(vision);
            else
                EXPECT_GT(distance, kTellApart) << pair.what << " with " << VisionName(vision);
        }
    }
}

TEST(ColourVision, GreyIsTheLuminanceOfSrgb)
{
    struct Case { QRgb colour; int grey; };
    // Linear luminance 0.2126, 0.7152 and 0.0722, encoded back to sRGB.
    const Case cases[] = {{qRgb(255, 0, 0), 127}, {qRgb(0, 255, 0), 220}, {qRgb(0, 0, 255), 76}};
    for (const Case& c : cases)
        EXPECT_EQ(Simulate(Vision::Grey, c.colour), qRgb(c.grey, c.grey, c.grey)) << std::hex << c.colour;
}

} // namespace
} // namespace obrotki::colourcheck
