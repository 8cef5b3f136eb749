#pragma once

#include "tools/assetgen/Plane.h"
#include "tools/assetgen/portraits/Maths.h"

namespace vizlume {

/// The face view shows a face 540 pixels wide with the brows a third of the way down the screen. The picture is that
/// view of a 135 mm face, pixel for pixel, and fills every screen from a 3:4 tablet to a 9:20 phone.
constexpr int kPictureWidth = 1480;
constexpr int kPictureHeight = 2420;
constexpr Area kWholePicture = {0, 0, kPictureWidth, kPictureHeight};
constexpr double kPixelsPerMm = 4;
constexpr double kPixel = 1 / kPixelsPerMm;  ///< In millimetres.
constexpr Vec kOriginPixel = {kPictureWidth / 2, 910};

/// Nobody is symmetric or sits quite straight: how far the drawing at a place is shifted off its mirror-true plan.
inline Vec askew(Vec place) {
    const double face = ramp(place.y, -30, 70), body = ramp(place.y, 105, 230);
    return {0.7 * face * (1 - body) - 4 * body, place.x * (0.006 - 0.02 * face * (1 - body) + 0.035 * body)};
}

inline Vec placeOf(int x, int y) {
    const Vec seen = (Vec{x + 0.5, y + 0.5} - kOriginPixel) * kPixel;
    return seen - askew(seen);
}

inline Vec toPixels(Vec place) {
    return (place + askew(place + askew(place))) * kPixelsPerMm + kOriginPixel;
}

/// The part of the picture between two corners in millimetres.
inline Area areaBetween(Vec topLeft, Vec bottomRight) {
    const Vec a = toPixels(topLeft), b = toPixels({bottomRight.x, topLeft.y});
    const Vec c = toPixels({topLeft.x, bottomRight.y}), d = toPixels(bottomRight);
    return kWholePicture.within(
        {int(std::min(a.x, c.x)), int(std::min(a.y, b.y)), int(std::max(b.x, d.x)) + 1, int(std::max(c.y, d.y)) + 1});
}

/// Calls `plot(x, y, t, cover)` for the pixels under a line one pixel wide; `t` runs from 0 at `from` to 1 at `to`.
template <class Plot>
void traceLine(Area area, Vec from, Vec to, Plot plot) {
    Vec a = toPixels(from) - Vec{0.5, 0.5}, b = toPixels(to) - Vec{0.5, 0.5};
    const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
    if (steep) {
        std::swap(a.x, a.y);
        std::swap(b.x, b.y);
    }
    for (int major = int(std::ceil(std::min(a.x, b.x))); major < std::max(a.x, b.x); ++major) {
        const double t = (major - a.x) / (b.x - a.x), exact = mix(a.y, b.y, t);
        const int below = int(std::floor(exact));
        for (const int minor : {below, below + 1}) {
            const int x = steep ? minor : major, y = steep ? major : minor;
            if (area.contains(x, y)) plot(x, y, t, 1 - std::abs(exact - minor));
        }
    }
}

}  // namespace vizlume
