#pragma once

#include <vector>

#include "geometry/CreateVertices.h"
#include "geometry/CreateVerticesEyeBrows.h"
#include "geometry/CreateVerticesEyeIris.h"
#include "geometry/LidStrips.h"
#include "platform/Bitmap.h"
#include "stage/FacePose.h"
#include "stage/HeldBrows.h"

namespace vizlume {

/// A photo with everything that is measured on it once. It owns all of it; lengths are in photo pixels.
struct FaceModel {
    /// `bmScale` is the size of the image that `record` was measured on, over the photo's. `builder` is only borrowed.
    FaceModel(Bitmap modelPhoto, double bmScale, const LandmarkRecord& record, CreateVertices& builder);

    /// A vertex at rest.
    Point point(int vertex) const { return rest.point(vertex); }
    /// Moves the texture coordinates of `vertex` in `uvs` (u, v for each vertex) by `share` of the way towards those
    /// that `towards` has at rest.
    void moveUvTowards(std::vector<double>& uvs, int vertex, int towards, double share) const;

    Bitmap photo;
    PixelRect frame;  ///< the photo without its transparent margins
    FacePose rest;
    std::vector<double> uvtData;     ///< u, v in the photo for each vertex
    std::vector<double> browFree2d;  ///< x, y for each vertex, with the brows pulled out of sight
    HeldBrows heldBrows;

    CreateVerticesEyeShadow eyeShadow;
    CreateVerticesEyeLashes eyeLashes;
    CreateVerticesEyeBrows eyeBrows;
    CreateVerticesEyeIris eyeballs;

    HeadAngles angles;   ///< of the head in the photo
    int faceLength = 1;  ///< never below 1: much is divided by it
    double zPosMax = 0;  ///< the depth of the vertex nearest to the viewer; 0 when none is in front
    double tilt = 0;     ///< of the nose line against the vertical, clockwise, in radians
    int skinLuminance = 0;
};

}  // namespace vizlume
