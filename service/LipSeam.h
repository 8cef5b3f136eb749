#pragma once

#include "service/FaceDetector.h"

namespace vizlume {

/// The detector places the inner lip lines only roughly, and may take a bright lower lip for teeth; a mouth that opens
/// along them tears a lip. This lays both lines on the dark seam of closed lips, and the lower one on the dark
/// line under the teeth of parted lips. Closed lips that the detector put a lip too low are moved up onto their seam.
FacePoints withLipSeamFound(FacePoints points, const Bitmap& image);

}  // namespace vizlume
