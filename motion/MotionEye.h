#pragma once

#include <span>

namespace vizlume {

/// Blink patterns; 0 to 4 are a plain blink. Left and right are the image's.
inline constexpr int kLongBlink = 5;
inline constexpr int kDoubleBlink = 6;
inline constexpr int kWinkRight = 98;
inline constexpr int kWinkLeft = 99;

/// Closes the lids as far as the pattern has them with `interval_time` frames left. `potisions` is the face mesh
/// (x, y, z per vertex), freshly made for this frame: a second call would close the lids further.
void MotionEye(std::span<double> potisions, int interval_time, int pattern_eye);

/// Moves lids that have passed each other back to where they meet. A morph target closes every eye by the same
/// distance, which on a narrow eye would bury the lashes under the lower lid. Open eyes stay as they are.
void stopLidsWhereTheyMeet(std::span<double> potisions);

}  // namespace vizlume
