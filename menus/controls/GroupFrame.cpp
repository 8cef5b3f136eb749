#include "menus/controls/GroupFrame.h"

#include <algorithm>

#include "app/common/Global.h"
#include "menus/controls/Labels.h"

namespace vizlume {

/// The empty room at the top of a caption's box.
constexpr double kCaptionHeadroom = 2;

GroupFrame::GroupFrame(const Rect& box, std::string_view caption) {
    setPosition(std::trunc(box.x), std::trunc(box.y));
    setCached(true);
    // The frame lies in front of its items, whose touches it must let through.
    setTouchable(false);
    drawing().stroke(Path::roundRect({0, 0, std::trunc(box.width), std::trunc(box.height)}, 16),
                     {.width = 4, .color = {0x000000, 0.5}, .hinted = true});

    TextField& text = add<TextField>(caption, menuTextStyle(), Global.bottomMenuStartColor);
    // Close to a panel's top the caption sits a little low, or its tallest letters would be cut off.
    text.setPosition(50, std::max(-text.height() / 2, -y() - kCaptionHeadroom));
}

}  // namespace vizlume
