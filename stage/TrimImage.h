#pragma once

#include "geometry/LandmarkRecord.h"
#include "platform/Bitmap.h"

namespace vizlume {

struct TrimImage {
    static constexpr int LEN = 110;

    /// A `LEN` x `LEN` thumbnail of the face with a tenth of its size around it; transparent where the photo ends, and
    /// wholly so for a face without size.
    static Bitmap getIconFace(const Bitmap& bmd, double bmScale, const LandmarkRecord& xmldata);

    /// `src` over white, cut to where its middle row and its middle column have content. When one of the two has none,
    /// nothing is cut in that direction.
    static Bitmap clipTransparency(const Bitmap& src);

    /// The part of `src` that clipTransparency() keeps.
    static PixelRect contentOf(const Bitmap& src);
};

}  // namespace vizlume
