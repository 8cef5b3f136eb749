#pragma once

#include <vector>

#include "platform/Drawing.h"

namespace vizlume {

/// An image laid out in face-mask uv. It is worn on the face mesh and follows its every move.
class FaceMaskImage {
public:
    /// `faceMask` is the face-mask uv table.
    FaceMaskImage(Bitmap image, std::vector<double> faceMask);

    /// `positions2d` is x, y for each vertex of the face mesh.
    void draw(Drawing& drawing, std::vector<double> positions2d, double opacity = 1) const;

private:
    /// Only the triangles that show some of the image: the rest would cover the whole screen with nothing.
    TexturedMesh _mesh;
};

}  // namespace vizlume
