#pragma once

#include <span>
#include <vector>

namespace vizlume {

/// Yaw and pitch in degrees for each entry of the vertex index map, from the head's posed normals: (180, 180) faces
/// the viewer, 270 faces right or down, and a vertex without a model vertex has (90, 0).
///
/// The eyes, the lips and the rings borrow their angles from elsewhere, so that each moves as one when the head turns.
std::vector<double> surfaceAngles(std::span<const double> posedNormals, std::span<const int> indexMap);

}  // namespace vizlume
