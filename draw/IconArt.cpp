// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/IconArt.h"

#include "draw/Shading.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace obrotki {

namespace {

using namespace shading;

struct RampStop {
    double at;
    Colour colour;
};

// RampColour needs the stops in strictly rising order from 0 to 1; two equal positions would make
// it divide by zero.
constexpr std::array<RampStop, 6> kRamp = {{
    {0.00, {2, 5, 34}},
    {0.30, {7, 30, 120}},
    {0.55, {14, 78, 205}},
    {0.75, {30, 160, 240}},
    {0.88, {125, 228, 255}},
    {1.00, {255, 255, 255}},
}};

Colour RampColour(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < kRamp.size(); ++i) {
        // The first stop at or above t closes the segment. For t = 0.65 that is 0.75, so f is 0.5
        // and the colour {22, 119, 222.5}.
        if (t <= kRamp[i].at) {
            const RampStop& a = kRamp[i - 1];
            const RampStop& b = kRamp[i];
            const double f = (t - a.at) / (b.at - a.at);
            return {a.colour.r + (b.colour.r - a.colour.r) * f, a.colour.g + (b.colour.g - a.colour.g) * f,
                    a.colour.b + (b.colour.b - a.colour.b) * f};
        }
    }
    // A clamped t meets the stop at 1.00 inside the loop at the latest.
    return kRamp.back().colour;
}

// Key light from the upper left; a reflected glow comes from the lower right (y grows down).
const Vec3 kLight = Normalised({-0.55, -0.65, 0.75});
// Adding 1 to z averages the light with the direction to the viewer, (0, 0, 1). kLight must stay
// defined above this line.
const Vec3 kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1.0});
const Vec3 kGlowDirection = Normalised({0.7, 0.7, 0.0});
constexpr double kDiffuse = 0.82;
constexpr double kGlow = 1.3;
constexpr double kShininess = 55.0;

constexpr double kArtRadius = 0.48; // of the icon's size: the whole sphere, with a small margin
constexpr int kArtSupersampling = 4;

} // namespace

double IconBrightness(double u, double v)
{
    // On a unit sphere z follows from u and v; the max keeps rounding at the rim from giving the
    // root a negative number.
    const Vec3 normal{u, v, std::sqrt(std::max(0.0, 1.0 - u * u - v * v))};
    const double diffuse = std::max(0.0, Dot(normal, kLight));
    const double edge = 1.0 - normal.z;
    // edge runs from 0 at the centre to 1 at the rim. Squaring holds the glow to the rim: halfway
    // out it is about 0.13, squared 0.02.
    const double glow = edge * edge * std::max(0.0, Dot(normal, kGlowDirection));
    const double specular = std::pow(std::max(0.0, Dot(normal, kHalfway)), kShininess);
    return std::clamp(kDiffuse * diffuse + kGlow * glow + specular, 0.0, 1.0);
}

QRgb IconRampColour(double brightness) { return ToRgb(RampColour(brightness)); }

QImage IconArt(int size)
{
    // The pixels start uninitialised, but the loops below set every one, including those outside
    // the sphere.
    QImage image(size, size, QImage::Format_ARGB32);
    const double radius = kArtRadius * size;
    const double centre = size / 2.0;
    const int samples = kArtSupersampling * kArtSupersampling;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Colour sum{0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < kArtSupersampling; ++sy)
                for (int sx = 0; sx < kArtSupersampling; ++sx) {
                    // Samples sit at the middles of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625
                    // and 0.875 in the pixel.
                    const double u = (x + (sx + 0.5) / kArtSupersampling - centre) / radius;
                    const double v = (y + (sy + 0.5) / kArtSupersampling - centre) / radius;
                    if (u * u + v * v > 1.0)
                        continue;
                    const Colour c = RampColour(IconBrightness(u, v));
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++covered;
                }
            // Colour is averaged over the covered samples only, so the rim does not darken;
            // coverage goes into alpha instead, 8 of 16 samples giving 127. With none covered, k =
            // 0 avoids a division by zero and the pixel is transparent.
            const double k = covered ? 1.0 / covered : 0.0;
            image.setPixel(x, y, ToRgb({sum.r * k, sum.g * k, sum.b * k}, covered * 255 / samples));
        }
    return image;
}

} // namespace obrotki
