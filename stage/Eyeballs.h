#pragma once

#include "platform/Drawing.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// Draws what shows through the eye openings of a face in this pose, in photo pixels.
void drawEyeballs(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture);

}  // namespace vizlume
