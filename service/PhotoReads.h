#pragma once

#include <cmath>
#include <cstdint>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

namespace vizlume {

/// How much darker `dark` is than `light`, in proportion, so that an eye in shadow counts as much as one in the light;
/// the dark end is lifted a little, where the photo's noise is as large as the shades.
inline double contrast(double light, double dark) {
    constexpr double kFloor = 10;
    return (light - dark) / (light + dark + 2 * kFloor);
}

/// One channel of `image`, `of` a pixel, read between pixels.
inline double channelAt(const Bitmap& image, Point place, int (*of)(std::uint32_t)) {
    const double x = std::floor(place.x);
    const double y = std::floor(place.y);
    const auto at = [&](double dx, double dy) {
        return double(of(image.pixel(static_cast<int>(x + dx), static_cast<int>(y + dy))));
    };
    const double fx = place.x - x;
    const double fy = place.y - y;
    return std::lerp(std::lerp(at(0, 0), at(1, 0), fx), std::lerp(at(0, 1), at(1, 1), fx), fy);
}

}  // namespace vizlume
