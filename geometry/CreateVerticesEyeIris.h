#pragma once

#include "geometry/FaceVertices.h"
#include "geometry/PartMesh.h"

namespace vizlume {

/// The eyeballs, drawn behind the face mesh with its texture. Each keeps the shape it has at rest: the iris grid, the
/// lid ring, and a skirt in the colour of the eye's white that fills whatever more the lids may uncover.
class CreateVerticesEyeIris {
public:
    /// From the face mesh at rest on a photo of `w` x `h` pixels.
    void calcVertices(std::span<const double> orgVertices, int w, int h);

    /// x, y of the 58 vertices, with the centres of the eyes on these two points.
    std::vector<double> getVertices2d(Point pointIrisLeft, Point pointIrisRight) const;
    const std::vector<int>& getIndices() const { return _mesh.indices; }
    const std::vector<double>& getUvtData() const { return _mesh.uvtData; }

    /// The eyeball vertex that is taken from a vertex of kIrisGrid or kLidRing, or from its mirror.
    static int vertexFor(Side side, int leftVertex);

private:
    PartMesh _mesh;  ///< Each eye's positions are relative to its centre.
};

}  // namespace vizlume
