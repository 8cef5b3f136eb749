#pragma once

#include <string_view>

#include "stage/makeup/Easel.h"

namespace vizlume {

/// Repaints the skin layers of the item that a slider or a picker has changed: the fourteen makeup items, the double
/// eyelid and the eye bags.
class MakeupRenderer {
public:
    /// A name of no painted item repaints nothing.
    void redraw(std::string_view gageName, const Easel& easel);

private:
    void redrawSkinBeauty(const Easel& easel);

    int _val_blur_before_SkinBeauty = 0;  ///< the blur last drawn, which is too costly to repeat
};

}  // namespace vizlume
