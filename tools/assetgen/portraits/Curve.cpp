/*
 * Evaluates a line through given points in two ways: as a spline, by parameter or by x, and as
 * straight pieces when distances are measured. Curves on the centre line are treated as halves of
 * a symmetric whole, so they meet their mirror image without a kink.
 */
#include "tools/assetgen/portraits/Curve.h"

#include <limits>

#include "tools/assetgen/Splines.h"

namespace vizlume {

Vec Curve::at(double t) const {
    // An end on the centre line runs on into its mirror image, any other end straight on.
    const auto beyond = [](Vec end, Vec inner) { return end.x == 0 ? onSide(inner, -1) : straightOn(end, inner); };
    return catmullRom(_points, t, beyond);
}

double Curve::yAt(double x) const {
    if (x <= front().x) return front().y;
    if (x >= back().x) return back().y;
    // The returns above leave an x strictly between the ends, so both neighbours exist.
    const auto to = std::ranges::upper_bound(_points, x, {}, &Vec::x), from = to - 1;
    // The slope is level on the centre line and otherwise that of the chord between the
    // neighbours, or to the only neighbour at an end.
    const auto slope = [this](auto point) {
        if (point->x == 0) return 0.0;
        const Vec chord = *std::min(point + 1, _points.end() - 1) - *(point == _points.begin() ? point : point - 1);
        return chord.y / chord.x;
    };
    const double width = to->x - from->x, t = (x - from->x) / width;
    // A cubic Hermite piece: the ramp joins the two heights with level ends, and the other term
    // adds the slopes.
    return mix(from->y, to->y, ramp(t, 0, 1)) + width * t * (1 - t) * (slope(from) * (1 - t) - slope(to) * t);
}

double Curve::offsetOf(Vec place) const {
    double nearest = std::numeric_limits<double>::max(), side = 1;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // Multiplying by {1, 1} drops the depth. Neighbouring points must differ in x or y, or the
        // division below has a zero divisor.
        const Vec along = (_points[i] - _points[i - 1]) * Vec{1, 1}, toPlace = (place - _points[i - 1]) * Vec{1, 1};
        const Vec gap = toPlace - along * saturate(dot(toPlace, along) / dot(along, along));
        if (dot(gap, gap) >= nearest) continue;
        nearest = dot(gap, gap);
        side = along.x * toPlace.y - along.y * toPlace.x;
    }
    return std::copysign(std::sqrt(nearest), side);
}

Curve Curve::resampled(int count) const {
    std::vector<Vec> points;
    // Needs a count of at least 2, as the steps are `count - 1`.
    for (int i = 0; i < count; ++i) points.push_back(at(i / (count - 1.0)));
    return Curve(points);
}

Curve Curve::mirrored() const {
    Curve mirror = *this;
    for (Vec& point : mirror._points) point = onSide(point, -1);
    return mirror;
}

Curve Curve::withMirrorImage() const {
    std::vector<Vec> points = _points;
    // The last point is skipped, since it is its own mirror image; the first returns as the
    // closing point. Three points become five.
    for (auto point = _points.rbegin() + 1; point != _points.rend(); ++point) points.push_back(onSide(*point, -1));
    return Curve(points);
}

}  // namespace vizlume
