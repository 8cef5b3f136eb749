#pragma once

#include <QPointF>
#include <cmath>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Noise.h"

namespace vizlume {

/// The same dice for every point of a unit square.
inline Dice cellDice(QPointF point) {
    const auto index = [](double value) { return static_cast<std::uint32_t>(std::lround(std::floor(value))); };
    return Dice(std::uint64_t{index(point.x())} << 32 | index(point.y()));
}

inline double noise(QPointF point) {
    return noise(point.x(), point.y(), 0);
}

}  // namespace vizlume
