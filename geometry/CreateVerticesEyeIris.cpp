/*
 * Builds a patch for each eyeball from the resting face and later sets it down wherever the eye's
 * centre has gone. `calcVertices` stores positions relative to the centre, and `getVertices2d`
 * shifts a copy of them, so the stored shape survives repeated calls. The left eye must come
 * first, because both `vertexFor` and `getVertices2d` count on it.
 */
#include "geometry/CreateVerticesEyeIris.h"

#include <cmath>

#include "geometry/FaceTriangles.h"
#include "geometry/FaceVertices.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

// An eye's vertices 0-10 are the iris grid, 11-22 the lid ring and 23-28 the skirt.
constexpr int kVerticesPerEye = 29;
// The ring is not numbered in one turn: after 17 the strip goes on with 22, counts down to 18 and
// closes at 11.
constexpr std::array kSkirtTriangles{
    23, 11, 12, 23, 12, 24, 24, 12, 13, 24, 13, 14, 24, 14, 25, 25, 14, 15,  //
    25, 15, 16, 25, 16, 26, 26, 16, 17, 26, 17, 27, 27, 17, 22, 27, 22, 21,  //
    27, 21, 20, 27, 20, 28, 28, 20, 19, 28, 19, 18, 28, 18, 11, 28, 11, 23,
};

std::vector<int> eyeTriangles() {
    std::vector<int> triangles;
    // The iris triangles use the face mesh's numbers and need translating; the skirt's already
    // count within one eye.
    for (const int vertex : irisTriangles()) triangles.push_back(CreateVerticesEyeIris::vertexFor(Side::Left, vertex));
    triangles.insert(triangles.end(), kSkirtTriangles.begin(), kSkirtTriangles.end());
    return triangles;
}

}  // namespace

// `leftVertex` must lie in one of the two runs, as whatever is not in the grid is taken for the
// ring. The ring's first vertex gives 11 on the left and 29 + 11 = 40 on the right.
int CreateVerticesEyeIris::vertexFor(Side side, int leftVertex) {
    const int first = side == Side::Left ? 0 : kVerticesPerEye;
    if (kIrisGrid.contains(leftVertex)) return first + leftVertex - kIrisGrid.first;
    return first + kIrisGrid.size() + leftVertex - kLidRing.first;
}

void CreateVerticesEyeIris::calcVertices(std::span<const double> orgVertices, int w, int h) {
    _mesh = {};
    for (const Side side : kSides) {
        const auto at = [&](int vertex) { return pointOf(orgVertices, onSide(side, vertex)); };
        const auto uv = [&](int vertex) { return Point{at(vertex).x / w, at(vertex).y / h}; };
        const Point centre = at(kEyeCentre);

        _mesh.beginPatch(eyeTriangles());
        for (const VertexRun run : {kIrisGrid, kLidRing}) {
            for (const int vertex : run) _mesh.addVertex(at(vertex) - centre, uv(vertex));
        }

        const double width = toInt(std::abs(at(kInnerEyeCorner).x - at(kOuterEyeCorner).x));
        // Points towards the inner corner on either side. For an eye 60 wide, the first skirt
        // vertex lies at -120 on the left and at +120 on the right.
        const double inwards = side == Side::Left ? width : -width;
        const Point outerWhite = uv(kIrisGrid.first);
        const Point innerWhite = uv(kIrisGrid.last);
        _mesh.addVertex({-2 * inwards, 0}, outerWhite);
        _mesh.addVertex({-inwards, -width}, outerWhite);
        _mesh.addVertex({inwards, -width}, innerWhite);
        _mesh.addVertex(at(kNoseBridge) - centre, innerWhite);
        _mesh.addVertex({inwards, width}, innerWhite);
        _mesh.addVertex({-inwards, width}, outerWhite);
    }
}

std::vector<double> CreateVerticesEyeIris::getVertices2d(Point pointIrisLeft, Point pointIrisRight) const {
    std::vector<double> positions = _mesh.vertices2d;
    for (std::size_t i = 0; i < positions.size(); i += 2) {
        // The 58 vertices fill 116 numbers, so an index below 58 belongs to the left eye.
        const Point centre = i < positions.size() / 2 ? pointIrisLeft : pointIrisRight;
        positions[i] += centre.x;
        positions[i + 1] += centre.y;
    }
    return positions;
}

}  // namespace vizlume
