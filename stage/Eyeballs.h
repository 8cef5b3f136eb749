#pragma once

#include "platform/Drawing.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// How far the eye on `side` is shut in `pose`: from 0, as open as at rest or wider, to 1.
double shutShare(const FaceModel& model, const FacePose& pose, Side side);

/// What an open eye shows of its margins would show under a shut upper lid as light lines, widest at the corners: the
/// lower lid's wet margin, and at the outer corner the white that the skin's rounded corner covers. This takes the
/// texture coordinates `uvs` of the skin (u, v for each vertex) and, as an eye shuts, moves those of the lower lid's
/// margin towards its lashes and those of the outer corner out onto the skin beyond it.
std::vector<double> withShutEyeMarginsHidden(std::vector<double> uvs, const FaceModel& model, const FacePose& pose);

/// Draws what shows through the eye openings of a face in this pose, in photo pixels.
void drawEyeballs(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture);

}  // namespace vizlume
