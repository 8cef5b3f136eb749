#pragma once

#include <span>

namespace vizlume {

/// Turns the gaze of the image-left (L) and the image-right (R) eye of the face mesh `potisions` (x, y, z per vertex).
/// The values run from about -1 to 1: a positive x looks to the image's left, a positive y down.
void MotionIris(double valLX, double valLY, double valRX, double valRY, std::span<double> potisions);

}  // namespace vizlume
