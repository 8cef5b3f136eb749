/*
 * Fits a smooth height surface to scattered points once, then evaluates it anywhere. Construction
 * and evaluation both go through termsAt, which pairs each weight with its term by position, so
 * its order must stay the same for both. Whole areas are sampled on a coarse grid and
 * interpolated, since an exact value costs a pass over all points.
 */
#include "tools/assetgen/portraits/Membrane.h"

#include <numeric>

#include "tools/assetgen/Splines.h"

namespace vizlume {
namespace {

/// Lets the membrane miss a point slightly rather than dent around it.
constexpr double kStiffness = 60;

}  // namespace

Membrane::Membrane(std::span<const Vec> points) : _points(points.begin(), points.end()) {
    std::vector<SplineSample> samples;
    for (const Vec point : _points) samples.push_back({termsAt(point), point.z});
    _weights = fitSpline(samples, kStiffness);
}

std::vector<double> Membrane::termsAt(Vec place) const {
    std::vector<double> terms;
    terms.reserve(_points.size() + 2);
    for (const Vec point : _points) {
        double term = 0;
        for (const double side : kSides) {
            const double squared = square(place.x - point.x * side) + square(place.y - point.y);
            // Distance cubed, summed over both sides, so x and -x give equal heights.
            term += squared * std::sqrt(squared);
        }
        terms.push_back(term);
    }
    // A term in x would break that symmetry.
    terms.insert(terms.end(), {1, place.y});
    return terms;
}

double Membrane::at(Vec place) const {
    return std::inner_product(_weights.begin(), _weights.end(), termsAt(place).begin(), 0.0);
}

Plane<double> Membrane::over(Area area) const {
    constexpr int kStep = 8;  // Pixels between exact values; cubics fill in the rest.
    // The cubics read one node before and two after: pixel 21 lies in column 2 and uses nodes 1 to
    // 4 at 5/8. Coordinates must not be negative, because division truncates toward zero.
    Plane<double> exact({area.left / kStep - 1, area.top / kStep - 1, area.right / kStep + 3, area.bottom / kStep + 3});
    exact.area().each([&](int x, int y) { exact(x, y) = at(placeOf(x * kStep, y * kStep)); });
    Plane<double> result(area);
    area.each([&](int x, int y) {
        const int column = x / kStep, row = y / kStep;
        const auto along = [&](int r) {
            return cubic(exact(column - 1, r), exact(column, r), exact(column + 1, r), exact(column + 2, r),
                         x % kStep / double(kStep));
        };
        result(x, y) = cubic(along(row - 1), along(row), along(row + 1), along(row + 2), y % kStep / double(kStep));
    });
    return result;
}

}  // namespace vizlume
