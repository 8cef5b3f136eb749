#pragma once

#include <span>
#include <vector>

namespace vizlume {

/// `ang_X`, `ang_Y` and `ang_Z` of a landmark record, in degrees. The default is an upright frontal face.
struct HeadAngles {
    double x = 180;
    double y = 0;
    double z = 0;

    bool operator==(const HeadAngles&) const = default;
};

/// Turns a flat list of x, y, z (y downwards, z towards the viewer) by 180 - x about the x axis, then by -y about
/// the y axis, then by -z about the z axis. `pivotY` is taken off every y first and is not added back.
std::vector<double> posed(std::span<const double> points, HeadAngles angles, double pivotY = 0);

}  // namespace vizlume
