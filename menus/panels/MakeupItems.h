#pragma once

#include <array>
#include <span>

#include "app/common/Gages.h"
#include "app/common/Lang.h"
#include "menus/PanelName.h"

namespace vizlume {

/// What the menus know of a makeup item.
struct MakeupItem {
    const Gage* gage;
    LangId title;
    PanelName panel;                     ///< holds its bar
    std::span<const Rgb> swatches = {};  ///< none for an item without a colour
};

/// In the order of `kMakeupGages`.
extern const std::array<MakeupItem, kMakeupGages.size()> kMakeupItems;

/// How one item is worn. The colour and the shape count only where the item has them.
struct MakeupSetting {
    int strength;
    Rgb color = 0;
    int shape = 0;

    void writeTo(EditState& state, const Gage& gage) const;
};

}  // namespace vizlume
