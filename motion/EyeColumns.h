#pragma once

#include <array>

#include "geometry/FaceVertices.h"

namespace vizlume {

/// The iris grid of the left eye, column by column from the outer corner and downwards within each. Column j lies
/// between kUpperLid[j] and kLowerLid[j].
constexpr std::array<VertexRun, 5> kIrisColumns{{{399}, {400, 402}, {403, 405}, {406, 408}, {409}}};

constexpr int kEyeColumnCount = kIrisColumns.size();

}  // namespace vizlume
