#pragma once

#include <span>
#include <string_view>

#include "app/common/Gages.h"

namespace vizlume {

/// The shapes that a makeup item offers.
struct MakeupShapes {
    std::span<const std::string_view> pictures;  ///< asset names, by the index in the edit state
    std::string_view deactivateEvent;            ///< tells the pickers that the item's bar was reset
};

/// For a gage that has a shape field: the lashes or the brows.
const MakeupShapes& makeupShapes(const Gage& gage);

}  // namespace vizlume
