/*
 * Flattens the mean face into one coordinate list and describes places on it without regard to
 * side, so that one movement formula serves both halves of the face.
 */
#include "tools/assetgen/morphs/NeutralFace.h"

#include "geometry/FaceVertices.h"
#include "tools/assetgen/Falloff.h"

namespace vizlume {

NeutralFace::NeutralFace(const MeanFace& face) {
    const Sheet surface = face.surface();
    for (const Point point : face.points()) {
        // Three numbers are stored per vertex, so the size over three is the index of the point
        // being added.
        const double depth = kBackground.contains(std::ssize(_vertices) / 3) ? 0 : surface.height(point);
        _vertices.insert(_vertices.end(), {point.x, point.y, depth});
    }
}

// Both vertices of a pair give the same Spot, that of the smaller index, whose x is negative;
// hence the minus sign.
Spot NeutralFace::operator[](int vertex) const {
    const int left = std::min(vertex, mirror(vertex));
    const Point point = pointOf(_vertices, left);
    return {left, left == mirror(left) ? 0 : -point.x, point.y};
}

// Later segments overwrite earlier ones, so the last one that starts nearer the centre line than
// `out` decides. The line must not be empty.
double NeutralFace::lineHeight(std::span<const int> line, double out) const {
    double height = (*this)[line.front()].down;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Spot from = (*this)[line[i - 1]];
        const Spot to = (*this)[line[i]];
        if (out > from.out) height = std::lerp(from.down, to.down, linearRamp(out, from.out, to.out));
    }
    return height;
}

double NeutralFace::near(const Spot& spot, int vertex, double beside, double above, double below) const {
    const Spot centre = (*this)[vertex];
    return bell(spot.out - centre.out, beside) * bell(spot.down - centre.down, above, below);
}

}  // namespace vizlume
