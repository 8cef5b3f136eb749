#pragma once

#include "geometry/LandmarkRecord.h"
#include "platform/Bitmap.h"

namespace vizlume {

/// Pads a prepared photo with transparent margins until the mesh's outline rings have room around the face. `xml` is in
/// pixels of the mini image, whose scale is `bmScale`.
struct GetImgExpanding {
    static Bitmap getBitmap(const Bitmap& bm, double bmScale, const LandmarkRecord& xml);
    /// The record that goes with the expanded photo.
    static LandmarkRecord getXML(const Bitmap& bm, double bmScale, const LandmarkRecord& xml);
};

}  // namespace vizlume
