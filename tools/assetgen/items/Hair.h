#pragma once

#include "tools/assetgen/items/Parts.h"

namespace vizlume {

/// Single hairs that root in the part's shape, as thickly as it is opaque and in its colour, and grow as its combs
/// say. The image has the size and place of `part.flat`.
QImage hair(const Part& part);

}  // namespace vizlume
