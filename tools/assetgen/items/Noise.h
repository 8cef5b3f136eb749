#pragma once

#include <QPointF>
#include <cmath>

#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Generator.h"

namespace vizlume {

/// The same dice for every point of a unit square.
inline Dice cellDice(QPointF point) {
    const auto index = [](double value) { return static_cast<std::uint32_t>(std::lround(std::floor(value))); };
    return Dice(std::uint64_t{index(point.x())} << 32 | index(point.y()));
}

/// Smooth noise from -1 to 1 whose features are one unit wide.
inline double noise(QPointF point) {
    const double across = ramp(point.x() - std::floor(point.x()), 0, 1);
    const double down = ramp(point.y() - std::floor(point.y()), 0, 1);
    const auto corner = [point](int x, int y) { return cellDice(point + QPointF(x, y)).uniform(-1, 1); };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                     down);
}

}  // namespace vizlume
