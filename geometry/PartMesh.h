#pragma once

#include <span>
#include <vector>

#include "platform/Geometry.h"

namespace vizlume {

/// x, y of each point in one list.
inline std::vector<double> flattened(std::span<const Point> points) {
    std::vector<double> list;
    list.reserve(2 * points.size());
    for (const Point& point : points) list.insert(list.end(), {point.x, point.y});
    return list;
}

/// Flat textured triangles over a part of the face: the left side's, then the right side's.
struct PartMesh {
    std::vector<double> vertices2d;  ///< x, y in photo pixels.
    std::vector<int> indices;        ///< Three for each triangle, wound either way.
    std::vector<double> uvtData;

    /// Adds triangles whose numbers count from the vertex that is added next.
    void beginPatch(std::span<const int> triangles) {
        const int first = static_cast<int>(vertices2d.size() / 2);
        for (const int corner : triangles) indices.push_back(first + corner);
    }

    void addVertex(Point position, Point uv) {
        vertices2d.insert(vertices2d.end(), {position.x, position.y});
        uvtData.insert(uvtData.end(), {uv.x, uv.y});
    }
};

}  // namespace vizlume
