#pragma once

#include <span>
#include <string_view>

#include "platform/Layer.h"

namespace vizlume {

// The bevelled square buttons of a makeup bar. They send nothing: the bar listens to their taps.

/// Shows the picked colour.
class ButtonEnbos : public Layer {
public:
    ButtonEnbos(Rgb color, double side);

    void changeColor(Rgb color);

private:
    Rect _box;
};

/// Shows the picked shape, at first that of index 0.
class ButtonEnbosBitmap : public Layer {
public:
    /// `pictures` are asset names by shape index, and must outlive the button.
    ButtonEnbosBitmap(std::span<const std::string_view> pictures, double side);

    /// An index that has no picture changes nothing.
    void changeBitmap(int ind);

private:
    std::span<const std::string_view> _pictures;
    Rect _box;
    int _shown = -1;
};

}  // namespace vizlume
