#pragma once

#include <string_view>
#include <vector>

namespace vizlume {

/// The face-mask uv table: u, v of every vertex of the face mesh in the images that are worn on it (the aging mask,
/// beards and other mesh-bound items). It is the mean face seen from the front, undistorted, in a square image.
std::vector<double> loadFaceMask();

/// The numbers between commas and line ends; an empty piece reads as 0.
std::vector<double> parseFaceMask(std::string_view text);

/// Where the mean face lies in that square: its nose bridge, and the distance between the ends of its jaw line.
constexpr double kFaceMaskNoseBridgeU = 0.5;
constexpr double kFaceMaskNoseBridgeV = 0.45;
constexpr double kFaceMaskFaceWidth = 0.4;

}  // namespace vizlume
