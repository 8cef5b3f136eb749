#pragma once

#include <vector>

#include "geometry/FaceVertices.h"

namespace vizlume {

/// The face mesh in one shape, or the difference between two shapes.
struct FacePose {
    std::vector<double> positions;  ///< x, y in photo pixels and z in the head's unit, for each vertex
    std::vector<double> angles;     ///< the two surface angles of each vertex, in degrees

    /// The difference that changes nothing.
    static FacePose zero();

    Point point(int vertex) const { return pointOf(positions, vertex); }
    void setPoint(int vertex, Point point);
    /// The distance between the two ends of the jaw line.
    double faceLength() const { return (point(mirror(kJawStart)) - point(kJawStart)).length(); }
    /// x, y for each vertex.
    std::vector<double> positions2d() const;

    void add(const FacePose& offsets, double positionWeight, double angleWeight);
};

}  // namespace vizlume
