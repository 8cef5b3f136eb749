#pragma once

#include <vector>

#include "service/FaceDetector.h"

namespace vizlume {

/// Finds the angles at which the reference head, seen from the front at any size and place, best covers a face.
class PoseFit {
public:
    PoseFit();

    HeadAngles angles(const FacePoints& points) const;

private:
    std::vector<double> _landmarks;  ///< x, y, z of the unturned head's 68 points.
};

}  // namespace vizlume
