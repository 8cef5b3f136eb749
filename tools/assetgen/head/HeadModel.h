#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/assetgen/meanface/MeanFace.h"

namespace vizlume {

/// The reference head: the face mesh with its rings, finely divided and laid on the mean face's surface. It is shaped
/// so that the face mesh builder, given the mean face's landmarks, arrives at exactly the mean face's vertices.
class HeadModel {
public:
    explicit HeadModel(const MeanFace& face);

    std::string objText() const;
    std::string indexMapText() const;

private:
    struct Vertex {
        Point onHead;
        Point onFace;        ///< Where its depth and normal are taken.
        double setBack = 0;  ///< How far behind the face's surface it lies.
    };

    void subdivide();
    void assignNumbers();

    Sheet _surface;
    Sheet _smoothSurface;
    std::vector<Vertex> _vertices;  ///< The face mesh's come first, in its order.
    std::vector<std::array<int, 3>> _triangles;
    std::vector<int> _numbers;  ///< Of each vertex in the model; -1 for the border points, which it leaves out.
};

}  // namespace vizlume
