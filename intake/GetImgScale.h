#pragma once

#include <algorithm>

#include "app/common/Global.h"

namespace vizlume {

struct GetImgScale {
    /// The factor that brings the longer side down to the limit; 1 for an image within it.
    static double getScale(const Bitmap& image, int IMGLENMAX = Global.IMGLENMAX) {
        const int longer = std::max(image.width(), image.height());
        return longer > IMGLENMAX ? double(IMGLENMAX) / longer : 1;
    }
};

}  // namespace vizlume
