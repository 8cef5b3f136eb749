#pragma once

#include <initializer_list>
#include <vector>

#include "tools/assetgen/portraits/Maths.h"

namespace vizlume {

/// A smooth line through two or more points.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec> points) : _points(points) {}
    explicit Curve(std::vector<Vec> points) : _points(std::move(points)) {}

    /// `t` runs from 0 to 1, in equal steps from point to point.
    Vec at(double t) const;
    /// For a curve whose x rises: its y at `x`, level beyond the ends.
    double yAt(double x) const;
    /// The distance in the picture plane from `place`, positive on the right-hand side of the way along the curve.
    double offsetOf(Vec place) const;

    const std::vector<Vec>& points() const { return _points; }
    Vec front() const { return _points.front(); }
    Vec back() const { return _points.back(); }
    /// The same line through `count` points.
    Curve resampled(int count) const;
    Curve mirrored() const;
    /// This right half, which starts and ends on the centre line, continued by its mirror image.
    Curve withMirrorImage() const;

private:
    std::vector<Vec> _points;
};

}  // namespace vizlume
