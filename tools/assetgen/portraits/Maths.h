#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Vec.h"

namespace vizlume {

// Places are in millimetres from the top of the nose bridge.

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
constexpr Colour kWhite = {1, 1, 1};
/// The sign of x on the image's left and right.
constexpr double kSides[] = {-1, 1};

inline Vec onSide(Vec v, double side) {
    return {v.x * side, v.y, v.z};
}

/// The direction in the picture plane `degrees` clockwise from +x.
inline Vec heading(double degrees) {
    return {std::cos(degrees * kDegree), std::sin(degrees * kDegree)};
}

/// The smaller value, with the corner between the two rounded over about `blend`.
inline double softMin(double a, double b, double blend) {
    const double overlap = std::max(blend - std::abs(a - b), 0.0) / blend;
    return std::min(a, b) - overlap * overlap * overlap * blend / 6;
}

/// The linear colour of an sRGB 0xRRGGBB.
inline Colour rgb(std::uint32_t code) {
    const auto channel = [code](int shift) { return std::pow(((code >> shift & 255) / 255.0 + 0.055) / 1.055, 2.4); };
    return {channel(16), channel(8), channel(0)};
}

/// Noise with features `size` millimetres wide; two turned lattices hide each other's grid.
inline double mottle(Vec at, double size, int seed) {
    const Vec p = at / size;
    return 0.7 * (noise(0.8 * p.x + 0.6 * p.y, 0.8 * p.y - 0.6 * p.x, seed) +
                  noise(1.2 * p.x - 0.4 * p.y, 1.2 * p.y + 0.4 * p.x, seed + 100));
}

}  // namespace vizlume
