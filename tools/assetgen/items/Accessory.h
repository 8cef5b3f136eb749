#pragma once

#include "tools/assetgen/items/Parts.h"

namespace vizlume {

/// The finished picture of an SVG drawing: every part in its material, with the shadows that they throw.
Patch renderAccessory(const std::string& svg);

}  // namespace vizlume
