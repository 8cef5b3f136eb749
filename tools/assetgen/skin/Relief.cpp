#include "tools/assetgen/skin/Relief.h"

#include <map>

#include "tools/assetgen/Falloff.h"
#include "tools/assetgen/Noise.h"

namespace vizlume {
namespace {

/// The grid reaches this far from the nose bridge in every direction.
constexpr double kReach = 1;
/// From this width on, a furrow is a hollow without any crease.
constexpr double kHollowWidth = 0.035;

/// The parabola through the furrow's three points.
Point arcAt(const Furrow& furrow, double t) {
    const Point control = furrow.through * 2 - (furrow.from + furrow.to) / 2;
    return furrow.from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + furrow.to * (t * t);
}

}  // namespace

Relief::Relief(double step) : _step(step), _side(static_cast<int>(2 * kReach / step) + 1), _cells(_side * _side) {}

void Relief::carve(const Furrow& furrow, int seed) {
    const double length = (furrow.through - furrow.from).length() + (furrow.to - furrow.through).length();
    const int stops = static_cast<int>(length / std::max(_step / 2, furrow.width / 8)) + 2;
    const int radius = static_cast<int>(4 * furrow.width / _step) + 1;

    std::map<int, double> shares;  // By cell: the deepest that any stop along the furrow cuts it.
    for (int stop = 0; stop <= stops; ++stop) {
        const double t = static_cast<double>(stop) / stops;
        const auto drift = [&](double wave, int channel) { return noise(t * length / wave, channel, seed); };
        const Point centre = arcAt(furrow, t) + Point{drift(0.05, 0), drift(0.05, 1)} * furrow.waver +
                             Point{drift(0.012, 2), drift(0.012, 3)} * (furrow.waver / 4);
        const double strength = ramp(t, 0, 0.3) * ramp(t, 1, 0.5) * (0.8 + 0.3 * drift(0.04 + 4 * furrow.width, 4));
        for (int row = indexOf(centre.y) - radius; row <= indexOf(centre.y) + radius; ++row) {
            for (int column = indexOf(centre.x) - radius; column <= indexOf(centre.x) + radius; ++column) {
                const double distance = (Point{column * _step - kReach, row * _step - kReach} - centre).length();
                // A line has a sharp floor between round shoulders; the wider the furrow, the rounder its floor.
                const double floor = std::min(1.0, furrow.width / kHollowWidth);
                const double across = std::hypot(distance / furrow.width, floor) - floor;
                double& share = shares[row * _side + column];
                share = std::max(share, strength * std::exp(-across) * ramp(across, 4, 1.5));
            }
        }
    }
    for (const auto& [index, share] : shares) {
        _cells.at(index).depth += share * furrow.width * furrow.steepness;
        _cells.at(index).occlusion += std::pow(share, 1.4) * furrow.steepness;
    }
}

double Relief::shadowAt(Point place) const {
    const int row = indexOf(place.y);
    const int column = indexOf(place.x);
    if (std::min(row, column) < 1 || std::max(row, column) > _side - 2) return 0;
    const auto cell = [&](int right, int down) { return _cells[(row + down) * _side + column + right]; };
    const double facingDown = (cell(0, 1).depth - cell(0, -1).depth) / (2 * _step);
    const double facingRight = (cell(1, 0).depth - cell(-1, 0).depth) / (2 * _step);
    // The flesh of the cheeks hangs over the folds on their inner side.
    const double facingIn = facingRight * std::clamp(-place.x / 0.1, -1.0, 1.0);
    return 0.8 * cell(0, 0).occlusion + 0.9 * facingDown + 0.55 * facingIn;
}

int Relief::indexOf(double coordinate) const {
    return static_cast<int>(std::lround((coordinate + kReach) / _step));
}

}  // namespace vizlume
