#pragma once

#include "tools/assetgen/items/Parts.h"

namespace vizlume {

/// The part as a solid thing: its outline rounded off, its material lit as in a portrait studio. The image has the
/// size and place of `part.flat`. Throws if the part's first class names no material.
QImage relief(const Part& part);

}  // namespace vizlume
