#include "menus/controls/GroupFrame.h"

#include "app/common/Global.h"
#include "menus/controls/Labels.h"

namespace vizlume {

GroupFrame::GroupFrame(const Rect& box, std::string_view caption) {
    setPosition(std::trunc(box.x), std::trunc(box.y));
    setCached(true);
    // The frame lies in front of its items, whose touches it must let through.
    setTouchable(false);
    drawing().stroke(Path::roundRect({0, 0, std::trunc(box.width), std::trunc(box.height)}, 16), {4, {0x000000, 0.5}});

    TextField& text = add<TextField>(caption, menuTextStyle(), Global.bottomMenuStartColor);
    text.setPosition(50, -text.height() / 2);
}

}  // namespace vizlume
