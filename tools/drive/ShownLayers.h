#pragma once

#include <vector>

#include "platform/Layer.h"

namespace vizlume {

/// The visible layers of that class below `root`, back to front. Some may be covered, or lie off the screen.
template <class Kind>
std::vector<Kind*> shownLayers(const Layer& root) {
    std::vector<Kind*> found;
    for (const auto& child : root.children()) {
        if (!child->visible()) continue;
        if (auto* match = dynamic_cast<Kind*>(child.get())) found.push_back(match);
        const std::vector<Kind*> below = shownLayers<Kind>(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace vizlume
