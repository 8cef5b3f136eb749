#pragma once

#include <span>
#include <string_view>

#include "tools/assetgen/morphs/NeutralFace.h"

namespace vizlume {

/// A displacement in face widths: away from the centre line, towards the chin, towards the viewer.
struct Shift {
    double out = 0;
    double down = 0;
    double forward = 0;
};

/// One smooth movement of the face, alike on both sides.
///
/// Movements add up, so each is given at a unit strength that recipes scale down: its strongest point travels one
/// face width, or, for the "Grow" and "Close" ones, its feature doubles in size or shuts.
struct Movement {
    std::string_view name;
    Shift (*at)(const NeutralFace& face, const Spot& spot);
};

std::span<const Movement> eyeMovements();  ///< With the brows.
std::span<const Movement> noseMovements();
std::span<const Movement> mouthMovements();
std::span<const Movement> contourMovements();

}  // namespace vizlume
