#pragma once

#include "platform/Geometry.h"
#include "tools/assetgen/Plane.h"

namespace vizlume {

/// A groove in the skin that fades out towards both ends. Lengths are in face widths from the nose bridge.
struct Furrow {
    Point from;
    Point through;
    Point to;
    double width;
    double steepness;    ///< Its depth over its width.
    double waver = 0.0;  ///< How far it strays from the smooth arc.
};

/// The depth of the skin's grooves over the face, on a grid of squares `step` wide.
class Wrinkles {
public:
    explicit Wrinkles(double step);

    /// Furrows with different seeds waver and break up differently.
    void carve(const Furrow& furrow, int seed);

    /// Positive in a shadow, negative in the light, which comes from above and in front; about 1 in a deep fold.
    double shadowAt(Point place) const;

private:
    int cellOf(double coordinate) const;
    Area cellsAround(Point centre, double reach) const;

    double _step;
    Plane<double> _depth;  ///< Cell (0, 0) lies on the nose bridge.
    Plane<double> _occlusion;
};

}  // namespace vizlume
