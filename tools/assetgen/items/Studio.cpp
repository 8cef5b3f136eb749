#include "tools/assetgen/items/Studio.h"

#include "tools/assetgen/Falloff.h"

namespace vizlume {
namespace {

/// A glowing rectangle. Its half sizes are in radians.
struct Lamp {
    QVector3D direction;
    double halfWidth;
    double halfHeight;
    double brightness;

    double lightFrom(QVector3D ray, double roughness) const {
        const auto azimuth = [](QVector3D v) { return std::atan2(v.x(), v.z()); };
        const auto elevation = [](QVector3D v) { return std::atan2(v.y(), std::hypot(v.x(), v.z())); };
        const auto within = [roughness](double half, double angle) {
            return ramp(std::abs(angle), half + roughness, half - roughness);
        };
        return brightness / (1 + 2 * roughness) * within(halfWidth, azimuth(ray) - azimuth(direction)) *
               within(halfHeight, elevation(ray) - elevation(direction));
    }
};

const Lamp kWindow{QVector3D(-0.42f, -0.62f, 0.66f).normalized(), 0.45, 0.32, 14};
const Lamp kSideLamp{QVector3D(0.80f, -0.15f, 0.58f).normalized(), 0.18, 0.45, 5};
const QVector3D kTowardViewer(0, 0, 1);

}  // namespace

QVector3D normalOf(QPointF slope) {
    return (kTowardViewer - QVector3D(slope)).normalized();
}

float scatteredLight(QVector3D normal) {
    const auto lit = [](QVector3D n) {
        const float wrapped = (QVector3D::dotProduct(n, kWindow.direction) + 1) / 2;
        return 0.05f + wrapped * wrapped * wrapped +
               0.1f * std::max(0.f, QVector3D::dotProduct(n, kSideLamp.direction));
    };
    return lit(normal) / lit(kTowardViewer);
}

float mirroredLight(QVector3D normal, double roughness) {
    const QVector3D ray = 2 * normal.z() * normal - kTowardViewer;
    const double room =
        0.05 + 0.9 * ramp(ray.y(), 0.25 + roughness, -0.15 - roughness) + 0.4 * ramp(ray.y(), 0.55, 0.95);
    const double unhidden = 0.1 + 0.9 * ramp(ray.z(), -0.3, 0.7);  // The wearer's head hides what lies behind.
    return static_cast<float>(room * unhidden + kWindow.lightFrom(ray, roughness) +
                              kSideLamp.lightFrom(ray, roughness));
}

}  // namespace vizlume
