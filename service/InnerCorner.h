#pragma once

#include "service/FaceDetector.h"

namespace vizlume {

/// The detector often puts an eye's inner corner (landmarks 39 and 42) short of where the eye's white ends, and the
/// eye opening runs from it in straight lines to the lids' nearest points, which cut across the white. What is drawn
/// around the opening then lies on the eye there. This moves each inner corner out along the eye, by the least that
/// lets the opening hold the white at the eye's inner end; a corner whose opening holds it already stays.
///
/// It reads the lids as the opening will have them: the upper lids as they come here (after the lash line), the lower
/// lids as withLowerLidsLifted() and the face mesh will lay them.
FacePoints withInnerCornersReached(FacePoints points, const Bitmap& image);

}  // namespace vizlume
