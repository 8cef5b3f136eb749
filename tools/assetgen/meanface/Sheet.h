#pragma once

#include <vector>

#include "platform/Geometry.h"

namespace vizlume {

/// A height over the plane that bends as little as it can (a thin-plate spline).
class Sheet {
public:
    struct Post {
        Point place;
        double height;
    };

    /// With no stiffness the sheet passes through every post; with more it only leans towards them.
    Sheet(const std::vector<Post>& posts, double stiffness);

    double height(Point place) const;

    /// The rise of the height along x and along y.
    Point slope(Point place) const;

private:
    /// One term for each post, then those of a plane.
    std::vector<double> terms(Point place) const;

    std::vector<Point> _places;
    std::vector<double> _weights;
};

}  // namespace vizlume
