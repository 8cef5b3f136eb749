#pragma once

#include <string_view>

#include "platform/Layer.h"

namespace vizlume {

/// A cached layer that shows one picture from its origin.
class Image : public Layer {
public:
    /// One pixel is one stage unit.
    explicit Image(Bitmap bitmap);
    /// An embedded SVG or PNG.
    explicit Image(std::string_view assetName);

    /// Stretches the picture to this size.
    void setSize(double width, double height);
};

}  // namespace vizlume
