#pragma once

#include <span>
#include <vector>

#include "tools/assetgen/meanface/MeanFace.h"

namespace vizlume {

/// Where a vertex lies, in face widths: `out` from the centre line on either side, `down` from the nose bridge.
struct Spot {
    int vertex;  ///< The image-left one of a mirror pair.
    double out;
    double down;
};

/// The mesh of the mean face seen from the front, which all movements are measured against.
class NeutralFace {
public:
    explicit NeutralFace(const MeanFace& face);

    /// x, y, z per face-mesh vertex, in face widths.
    const std::vector<double>& vertices() const { return _vertices; }

    Spot operator[](int vertex) const;

    /// The height at `out` of the line through these vertices, which runs from the centre line outwards.
    double lineHeight(std::span<const int> line, double out) const;

    /// 1 at the vertex, falling like a bell: to a third at the given distances to the side, above and below.
    double near(const Spot& spot, int vertex, double beside, double above, double below) const;

private:
    std::vector<double> _vertices;
};

}  // namespace vizlume
