#pragma once

#include "service/FaceDetector.h"

namespace vizlume {

/// The detector often puts the upper lid's middle points a few pixels below the lash line, on the iris or the white
/// of the eye, and whatever is drawn on the lid above them then lies in the eye. This lifts each of them to the lash
/// line; a point that lies on it or above it stays.
FacePoints withUpperLidsOnLashLine(FacePoints points, const Bitmap& image);

}  // namespace vizlume
