#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>

#include "tools/assetgen/Generator.h"

namespace vizlume {

/// 0 at `from`, 1 at `to`, eased between them.
inline double ramp(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// The same dice for every point of a unit square.
inline Dice cellDice(QPointF point) {
    const auto index = [](double value) { return static_cast<std::uint32_t>(std::lround(std::floor(value))); };
    return Dice(std::uint64_t{index(point.x())} << 32 | index(point.y()));
}

/// Smooth noise from -1 to 1 whose features are one unit wide.
inline double noise(QPointF point) {
    const double across = ramp(0, 1, point.x() - std::floor(point.x()));
    const double down = ramp(0, 1, point.y() - std::floor(point.y()));
    const auto corner = [point](int x, int y) { return cellDice(point + QPointF(x, y)).uniform(-1, 1); };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                     down);
}

}  // namespace vizlume
