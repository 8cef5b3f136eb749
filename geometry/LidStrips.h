#pragma once

#include <array>

#include "geometry/FaceVertices.h"
#include "geometry/PartMesh.h"

namespace vizlume {

/// Strips along the upper and the lower lid of both eyes, which lay images of the left eye, drawn on a grid of
/// 300 x 120, onto the face at rest. The lists are empty before the first calcVertices() and replaced by the next.
class LidStrips {
public:
    void calcVertices(std::span<const double> orgVertices);

    const std::vector<double>& getVertices2dUpper() const { return _upper.vertices2d; }
    const std::vector<int>& getIndicesUpper() const { return _upper.indices; }
    const std::vector<double>& getUvtDataUpper() const { return _upper.uvtData; }

    const std::vector<double>& getVertices2dBottom() const { return _bottom.vertices2d; }
    const std::vector<int>& getIndicesBottom() const { return _bottom.indices; }
    const std::vector<double>& getUvtDataBottom() const { return _bottom.uvtData; }

    /// A vertex of the face mesh and its place on the grid.
    struct Pin {
        int vertex;
        Point grid;
    };

protected:
    /// How far the strips reach from the lids.
    struct Reach {
        std::array<Pin, 8> upperOuterRow;
        double lowerShare;  ///< Of the way from the eye-bag row down to the cheek.
    };

    explicit LidStrips(const Reach& reach) : _reach(reach) {}

private:
    void addUpper(std::span<const double> vertices, Side side);
    void addBottom(std::span<const double> vertices, Side side);

    Reach _reach;
    PartMesh _upper;
    PartMesh _bottom;
};

class CreateVerticesEyeLashes : public LidStrips {
public:
    CreateVerticesEyeLashes();
};

class CreateVerticesEyeShadow : public LidStrips {
public:
    CreateVerticesEyeShadow();
};

}  // namespace vizlume
