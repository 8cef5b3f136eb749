#pragma once

#include <algorithm>
#include <vector>

namespace vizlume {

/// The Catmull-Rom blend between `b` (t = 0) and `c` (t = 1).
template <class T>
T cubic(T a, T b, T c, T d, double t) {
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

/// The place on a smooth line through two or more points; `t` runs from 0 to 1, in equal steps from point to point.
/// `beyond(end, neighbour)` says where the line would go on past an end.
template <class T, class Beyond>
T catmullRom(const std::vector<T>& points, double t, Beyond beyond) {
    const int last = static_cast<int>(points.size()) - 1;
    const int span = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const T from = points[span];
    const T to = points[span + 1];
    return cubic(span > 0 ? points[span - 1] : beyond(from, to), from, to,
                 span + 1 < last ? points[span + 2] : beyond(to, from), t * last - span);
}

/// The `beyond` of a line that does not bend at its end.
template <class T>
T straightOn(T end, T neighbour) {
    return end * 2 - neighbour;
}

/// A known height of a surface, and the values there of the terms whose weighted sum the surface is: one radial term
/// for each sample, in their order, and then those of a polynomial.
struct SplineSample {
    std::vector<double> terms;
    double height;
};

/// The weights of the terms in the surface that bends least (a polyharmonic spline). With no stiffness it passes
/// through every sample; with more it only leans towards them.
std::vector<double> fitSpline(const std::vector<SplineSample>& samples, double stiffness);

}  // namespace vizlume
