/*
 * Lights a surface by its normal alone, in view space where y grows downwards and z points to the
 * viewer. scatteredLight compares a normal with one facing the viewer, while mirroredLight bounces
 * the line of sight off the surface and adds up the room and the two lamps it meets. Both expect
 * unit normals.
 */
#include "tools/assetgen/items/Studio.h"

#include "tools/assetgen/Falloff.h"

namespace vizlume {
namespace {

/// A glowing rectangle. Its half sizes are in radians.
struct Lamp {
    Vec direction;
    double halfWidth;
    double halfHeight;
    double brightness;

    double lightFrom(Vec ray, double roughness) const {
        const auto azimuth = [](Vec v) { return std::atan2(v.x, v.z); };
        const auto elevation = [](Vec v) { return std::atan2(v.y, std::hypot(v.x, v.z)); };
        const auto within = [roughness](double half, double angle) {
            return ramp(std::abs(angle), half + roughness, half - roughness);
        };
        // Spreading the edges dims the lamp: the window's 14 falls to 10 at a roughness of 0.2.
        return brightness / (1 + 2 * roughness) * within(halfWidth, azimuth(ray) - azimuth(direction)) *
               within(halfHeight, elevation(ray) - elevation(direction));
    }
};

const Lamp kWindow{unit({-0.42, -0.62, 0.66}), 0.45, 0.32, 14};
const Lamp kSideLamp{unit({0.80, -0.15, 0.58}), 0.18, 0.45, 5};
constexpr Vec kTowardViewer{0, 0, 1};

}  // namespace

double scatteredLight(Vec normal) {
    const auto lit = [](Vec n) {
        // Wrapping maps the cosine from -1..1 to 0..1, so light fades past the edge instead of
        // stopping there.
        const double wrapped = (dot(n, kWindow.direction) + 1) / 2;
        return 0.05 + wrapped * wrapped * wrapped + 0.1 * std::max(0.0, dot(n, kSideLamp.direction));
    };
    return lit(normal) / lit(kTowardViewer);
}

double mirroredLight(Vec normal, double roughness) {
    // A normal tilted by 45 degrees to the right sends the ray to (1, 0, 0).
    const Vec ray = normal * (2 * normal.z) - kTowardViewer;
    const double room = 0.05 + 0.9 * ramp(ray.y, 0.25 + roughness, -0.15 - roughness) + 0.4 * ramp(ray.y, 0.55, 0.95);
    const double unhidden = 0.1 + 0.9 * ramp(ray.z, -0.3, 0.7);  // The wearer's head hides what lies behind.
    return room * unhidden + kWindow.lightFrom(ray, roughness) + kSideLamp.lightFrom(ray, roughness);
}

}  // namespace vizlume
