#pragma once

#include "service/FaceDetector.h"

namespace vizlume {

/// The detector often puts the upper lid's middle points a few pixels below the lash line, on the iris or the white
/// of the eye, and whatever is drawn on the lid above them then lies in the eye. This lifts each of them to the lash
/// line; a point that lies on it or above it stays.
///
/// The lash line is the dark edge next to the eye, not the darkest place above it, which is often a fold of the lid or
/// the tips of the lashes: each of several columns across the eye is read upwards from inside the eye to the first
/// place where its light turns into the dark of the lashes, and one arched line is fitted to the columns that agree.
FacePoints withUpperLidsOnLashLine(FacePoints points, const Bitmap& image);

}  // namespace vizlume
