#pragma once

#include <span>

namespace vizlume {

/// Lifts the chest of the face mesh `potisions` (x, y, z per vertex) for the breath that ends in `interval_time`
/// frames. `modelFaceLength` is in pixels, `fr` in frames a second.
void MotionChest(int modelFaceLength, std::span<double> potisions, int interval_time, int fr);

}  // namespace vizlume
