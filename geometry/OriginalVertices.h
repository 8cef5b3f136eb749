#pragma once

#include <string_view>
#include <vector>

#include "geometry/HeadPose.h"

namespace vizlume {

/// The reference head, on which the face mesh is measured. Its face is about 0.15 wide; y grows downwards and z
/// towards the viewer. The vertex index map says which of its vertices stands behind each vertex of the face mesh.
class OriginalVertices {
public:
    /// The model vertex at the top of the nose bridge: the head pitches about its height.
    static constexpr int kPivot = 395;

    /// The embedded head.
    OriginalVertices();

    /// From the "v", "vn" and "f" lines of an OBJ text, in which some face gives every vertex a normal.
    explicit OriginalVertices(std::string_view modelText);

    /// x, y, z of every model vertex, with heights measured from the pivot.
    std::vector<double> getRotatedOriginalVertices(HeadAngles angles = {}) const;

    /// x, y, z of every model vertex's normal.
    std::vector<double> getRotatedOriginalDataAngles(HeadAngles angles = {}) const;

private:
    std::vector<double> _vertices;
    std::vector<double> _angData;  ///< The normals.
};

}  // namespace vizlume
