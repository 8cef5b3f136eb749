#pragma once

#include <vector>

#include "geometry/FaceTriangles.h"
#include "geometry/LandmarkRecord.h"
#include "geometry/OriginalVertices.h"
#include "geometry/VertexIndexMap.h"

namespace vizlume {

/// Builds the face mesh over a photo, in the numbering of FaceVertices.h. It owns the lists of its latest mesh, which
/// are empty before the first calcVertices() and replaced by the next: copy what must outlive that.
class CreateVertices {
public:
    /// With the embedded head and its vertex index map.
    CreateVertices();
    CreateVertices(OriginalVertices head, std::vector<int> indexMap);

    /// For a photo of `w` x `h` pixels. Whatever the record holds, every vertex ends inside the photo.
    void calcVertices(int w, int h, const LandmarkRecord& record, double bmScale = 1);

    /// x, y in photo pixels and z in the head's own unit, for each vertex.
    const std::vector<double>& getVertices() const { return _vertices; }
    const std::vector<int>& getIndices() const { return skinTriangles(); }
    const std::vector<int>& getIndicesWithIris() const { return skinAndIrisTriangles(); }

    /// u, v in the photo for each vertex.
    const std::vector<double>& getUvtData() const { return _uvtData; }

    /// Yaw and pitch for each vertex; see surfaceAngles().
    const std::vector<double>& getAngData() const { return _angData; }

    /// x, y for each vertex, with the brows pulled down onto the row below them: the photo drawn so has no brows.
    std::vector<double> getVertices2d4EyeBrows() const;

private:
    std::vector<Point> placePoints(const LandmarkRecord& record, double bmScale,
                                   const std::vector<double>& posedHead) const;
    std::vector<double> depths(const std::vector<double>& posedHead) const;

    OriginalVertices _ov;  ///< The reference head.
    std::vector<int> _poserIndexMappings;
    std::vector<double> _vertices;
    std::vector<double> _uvtData;
    std::vector<double> _angData;
};

}  // namespace vizlume
