#pragma once

#include "menus/panels/MakeupItems.h"

namespace vizlume {

/// A complete look.
struct MakeupSample {
    LangId label;
    std::string_view picture;
    std::array<MakeupSetting, kMakeupGages.size()> items;  ///< in the order of `kMakeupGages`
};

/// In the order of their buttons; the first is the bare face.
std::span<const MakeupSample> makeupSamples();

/// The sample with that label in the current language, or null.
const MakeupSample* findMakeupSample(std::string_view label);

}  // namespace vizlume
