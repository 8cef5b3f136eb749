#pragma once

#include <string_view>

#include "platform/Layer.h"

namespace vizlume {

/// The rounded outline around a group of items, with a caption that interrupts its top line.
class GroupFrame : public Layer {
public:
    /// How far a group stands to the right of where its items would be without a frame.
    static constexpr int kIndent = 30;

    /// `box` lies in the parent, and is cut to whole units.
    GroupFrame(const Rect& box, std::string_view caption);
};

}  // namespace vizlume
