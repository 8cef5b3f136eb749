#pragma once

#include <vector>

// Three vertex numbers for each triangle, in drawing order and wound either way. The lists live for the whole run.

namespace vizlume {

/// The 1284 triangles of the photo with three holes, the eyes and the mouth: the background on the left and on the
/// right (126 each), then the face on the left and on the right (516 each).
const std::vector<int>& skinTriangles();

/// The 32 triangles that close the left eye with its iris grid.
const std::vector<int>& irisTriangles();

/// The skin, then the left and the right iris: 1348 triangles.
const std::vector<int>& skinAndIrisTriangles();

}  // namespace vizlume
