#pragma once

#include "tools/assetgen/Vec.h"

// The light in which every accessory is shown.

namespace vizlume {

/// What a dull surface scatters: 1 where it faces the viewer, so that a flat part keeps the colour it was drawn in.
double scatteredLight(Vec normal);

/// What a mirror shows: a window, a lamp, a bright ceiling, a dark band under the horizon, a dim floor. Their edges
/// spread by `roughness`, in radians.
double mirroredLight(Vec normal, double roughness);

}  // namespace vizlume
