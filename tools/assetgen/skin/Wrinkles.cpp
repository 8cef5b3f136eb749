#include "tools/assetgen/skin/Wrinkles.h"

#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Noise.h"

namespace vizlume {
namespace {

/// The grid reaches this far from the nose bridge in every direction.
constexpr double kReach = 1;
/// From this width on, a furrow is a hollow without any crease.
constexpr double kHollowWidth = 0.035;
/// How many of its widths a furrow reaches to each side.
constexpr double kShoulders = 4;

/// The parabola through the furrow's three points.
Point arcAt(const Furrow& furrow, double t) {
    const Point control = furrow.through * 2 - (furrow.from + furrow.to) / 2;
    return furrow.from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + furrow.to * (t * t);
}

/// One place along a furrow, and the share of its full depth that it has there.
struct Stop {
    Point centre;
    double strength;
};

std::vector<Stop> stopsAlong(const Furrow& furrow, double spacing, int seed) {
    const double length = (furrow.through - furrow.from).length() + (furrow.to - furrow.through).length();
    const int last = static_cast<int>(length / spacing) + 2;
    std::vector<Stop> stops;
    for (int stop = 0; stop <= last; ++stop) {
        const double t = static_cast<double>(stop) / last;
        const auto drift = [&](double wave, int channel) { return noise(t * length / wave, channel, seed); };
        const Point centre = arcAt(furrow, t) + Point{drift(0.05, 0), drift(0.05, 1)} * furrow.waver +
                             Point{drift(0.012, 2), drift(0.012, 3)} * (furrow.waver / 4);
        stops.push_back({centre, ramp(t, 0, 0.3) * ramp(t, 1, 0.5) * (0.8 + 0.3 * drift(0.04 + 4 * furrow.width, 4))});
    }
    return stops;
}

/// The share of a furrow's depth at `gap` from its floor. A line has a sharp floor between round shoulders; the wider
/// the furrow, the rounder its floor.
double section(Point gap, double width) {
    const double floor = std::min(1.0, width / kHollowWidth);
    const double across = std::sqrt((square(gap.x) + square(gap.y)) / square(width) + square(floor)) - floor;
    return across < kShoulders ? std::exp(-across) * ramp(across, kShoulders, 1.5) : 0;
}

Area united(Area a, Area b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

Wrinkles::Wrinkles(double step) : _step(step), _depth(cellsAround({}, kReach)), _occlusion(_depth.area()) {}

void Wrinkles::carve(const Furrow& furrow, int seed) {
    const std::vector<Stop> stops = stopsAlong(furrow, std::max(_step / 2, furrow.width / 8), seed);
    const auto cellsOf = [&](const Stop& stop) { return cellsAround(stop.centre, kShoulders * furrow.width); };
    Area touched = cellsOf(stops.front());
    for (const Stop& stop : stops) touched = united(touched, cellsOf(stop));

    Plane<double> shares(touched);  // The deepest that any stop cuts each cell.
    for (const Stop& stop : stops) {
        cellsOf(stop).each([&](int x, int y) {
            const double share = stop.strength * section(Point{x * _step, y * _step} - stop.centre, furrow.width);
            shares(x, y) = std::max(shares(x, y), share);
        });
    }
    touched.within(_depth.area()).each([&](int x, int y) {
        _depth(x, y) += shares(x, y) * furrow.width * furrow.steepness;
        _occlusion(x, y) += std::pow(shares(x, y), 1.4) * furrow.steepness;
    });
}

double Wrinkles::shadowAt(Point place) const {
    const int x = cellOf(place.x);
    const int y = cellOf(place.y);
    const Vec facing = _depth.slope(x, y) / _step;
    // The flesh of the cheeks hangs over the folds on their inner side.
    const double facingIn = facing.x * std::clamp(-place.x / 0.1, -1.0, 1.0);
    return 0.8 * _occlusion.nearest(x, y) + 0.9 * facing.y + 0.55 * facingIn;
}

int Wrinkles::cellOf(double coordinate) const {
    return static_cast<int>(std::lround(coordinate / _step));
}

Area Wrinkles::cellsAround(Point centre, double reach) const {
    const int radius = static_cast<int>(reach / _step) + 1;
    const int x = cellOf(centre.x);
    const int y = cellOf(centre.y);
    return {x - radius, y - radius, x + radius + 1, y + radius + 1};
}

}  // namespace vizlume
