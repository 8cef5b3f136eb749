#pragma once

#include "geometry/PartMesh.h"

namespace vizlume {

/// A patch over each brow, which lays an image of the left brow, drawn on a grid of 200 x 120, onto the face at rest.
/// The lists are empty before the first calcVertices() and replaced by the next.
class CreateVerticesEyeBrows {
public:
    void calcVertices(std::span<const double> orgVertices);

    const std::vector<double>& getVertices2d() const { return _mesh.vertices2d; }
    const std::vector<int>& getIndices() const { return _mesh.indices; }
    const std::vector<double>& getUvtData() const { return _mesh.uvtData; }

private:
    PartMesh _mesh;
};

}  // namespace vizlume
