#pragma once

#include "platform/Drawing.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// The lower lid's wet margin is light, and the photo shows it with the eye open; under a shut upper lid it would show
/// as a light line, widest at the corners. This takes the texture coordinates `uvs` of the skin (u, v for each vertex)
/// and, as an eye shuts, moves those of the lower lid's margin towards its lashes.
std::vector<double> withShutLowerLidsLashed(std::vector<double> uvs, const FaceModel& model, const FacePose& pose);

/// Draws what shows through the eye openings of a face in this pose, in photo pixels.
void drawEyeballs(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture);

}  // namespace vizlume
