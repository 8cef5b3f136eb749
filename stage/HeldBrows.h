#pragma once

#include <array>
#include <vector>

#include "geometry/FaceVertices.h"
#include "platform/Bitmap.h"
#include "stage/FacePose.h"

namespace vizlume {

/// A closing lid pulls the rows above it down with it, and the skin between the brow and the lid would show whatever
/// lies there, the lower edge of a brow or a glasses' frame, stretched over the lid. This keeps that skin where it is
/// as far down as a slice of plain skin, which it finds on the photo at rest, and lets that slice alone take up the
/// stretch; what lies below it moves with the lid.
class HeldBrows {
public:
    HeldBrows() = default;
    /// Finds the slices, one in each column of the upper lid's rows.
    HeldBrows(const Bitmap& photo, const FacePose& rest);

    /// Takes the texture coordinates `uvs` of the skin (u, v for each vertex, in a photo `height` pixels high) and
    /// gives those for `pose`. They are unchanged while the lids are as open as at rest.
    std::vector<double> applied(std::vector<double> uvs, const FacePose& rest, const FacePose& pose,
                                double height) const;

private:
    /// By side, then column: the y of the slice's middle in the photo.
    std::array<std::array<double, kUnderBrowRow.size()>, 2> _slices{};
    bool _found = false;
};

}  // namespace vizlume
