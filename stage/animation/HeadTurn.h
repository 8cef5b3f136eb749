#pragma once

#include "stage/FacePose.h"

namespace vizlume {

/// How far the head is turned from its pose in the photo, in degrees.
struct HeadTurn {
    double theta = 0;   ///< yaw, toward the image's right
    double zenith = 0;  ///< pitch, downwards
    double phi = 0;     ///< roll, clockwise

    bool operator==(const HeadTurn&) const = default;
};

/// Warps the flat mesh so that the head seems to turn: each vertex slides by the way its surface faces, and the rings
/// around the face follow less and less, down to the photo's border, which stays. Without a positive `zPosMax` the face
/// itself does not pitch.
void turnHead(FacePose& pose, HeadTurn turn, double zPosMax);

}  // namespace vizlume
