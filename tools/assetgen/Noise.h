#pragma once

#include <cmath>
#include <cstdint>

#include <QPointF>

#include "tools/assetgen/Falloff.h"

namespace vizlume {

/// White noise from -1 to 1 on the whole-number lattice.
inline double latticeNoise(int x, int y, int seed) {
    std::uint32_t hash =
        std::uint32_t(x) * 0x8DA6B343 + std::uint32_t(y) * 0xD8163841 + std::uint32_t(seed) * 0xCB1AB31F;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6D;
    hash = (hash ^ hash >> 12) * 0x297A2D39;
    return (hash ^ hash >> 15) * 0x1p-31 - 1;
}

/// Smooth noise from -1 to 1 with features one unit wide.
inline double noise(double x, double y, int seed) {
    const int column = int(std::floor(x));
    const int row = int(std::floor(y));
    const auto along = [&](int r) {
        return std::lerp(latticeNoise(column, r, seed), latticeNoise(column + 1, r, seed), ramp(x - column, 0, 1));
    };
    return std::lerp(along(row), along(row + 1), ramp(y - row, 0, 1));
}

inline double noise(QPointF point) {
    return noise(point.x(), point.y(), 0);
}

}  // namespace vizlume
