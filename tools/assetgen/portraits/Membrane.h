#pragma once

#include <span>
#include <vector>

#include "tools/assetgen/portraits/Picture.h"

namespace vizlume {

/// The smoothest z over the picture plane that passes through some points and their mirror images (a polyharmonic
/// spline).
class Membrane {
public:
    explicit Membrane(std::span<const Vec> points);

    double at(Vec place) const;
    Plane<double> over(Area area) const;

private:
    /// One term for each point, then a constant and y.
    std::vector<double> termsAt(Vec place) const;

    std::vector<Vec> _points;
    std::vector<double> _weights;
};

}  // namespace vizlume
