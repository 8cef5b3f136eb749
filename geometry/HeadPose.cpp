#include "geometry/HeadPose.h"

#include <cmath>
#include <tuple>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// A rotation in one plane, from its first axis towards its second.
class Turn {
public:
    explicit Turn(double degrees) {
        const double angle = toRadians(std::fmod(degrees, 360));
        _cos = std::cos(angle);
        _sin = std::sin(angle);
    }

    void apply(double& a, double& b) const { std::tie(a, b) = std::pair(a * _cos - b * _sin, a * _sin + b * _cos); }

private:
    double _cos;
    double _sin;
};

}  // namespace

std::vector<double> posed(std::span<const double> points, HeadAngles angles, double pivotY) {
    const Turn pitch(180 - angles.x);
    const Turn yaw(-angles.y);
    const Turn roll(-angles.z);

    std::vector<double> result(points.begin(), points.end());
    for (std::size_t i = 0; i + 2 < result.size(); i += 3) {
        double& x = result[i];
        double& y = result[i + 1];
        double& z = result[i + 2];
        y -= pivotY;
        pitch.apply(y, z);
        yaw.apply(z, x);
        roll.apply(x, y);
    }
    return result;
}

}  // namespace vizlume
