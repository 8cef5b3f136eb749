/*
 * Places the images seen through the open mouth by picking face vertices as their corners. The
 * name selects a quad, whose points come out in the order that the constant index and texture
 * lists assume. No positions are kept, so a quad follows the face only when it is asked for again
 * with the new ones.
 */
#include "geometry/CreateVerticesInnerMouth.h"

#include "geometry/FaceVertices.h"
#include "geometry/PartMesh.h"

namespace vizlume {
namespace {

// The left corners of the quads, and the middle ones that lie on a vertex.
constexpr int kUpperGum = 290;
constexpr int kUpperGumMiddle = 121;
constexpr int kLowerGum = 378;
constexpr int kLowerGumMiddle = 129;
constexpr int kInnerTop = 299;
// The lower corners of "inner" take x from one vertex and y from another.
constexpr int kInnerBottomX = 363;
constexpr int kInnerBottomY = 377;

}  // namespace

std::vector<double> CreateVerticesInnerMouth::getVertices2d(std::span<const double> orgPositions,
                                                            std::string_view retCat) {
    const auto left = [&](int vertex) { return pointOf(orgPositions, vertex); };
    const auto right = [&](int vertex) { return pointOf(orgPositions, mirror(vertex)); };
    // Takes x from the lip seam but y from the two bite corners, so that a moving lip does not
    // bend the teeth's edge. Corners at 300 and 304 give 302.
    const auto middle = [&](int seam, int bite) { return Point{left(seam).x, (left(bite).y + right(bite).y) / 2}; };

    if (retCat == "upper") {
        return flattened(std::array{left(kUpperGum), left(kUpperGumMiddle), right(kUpperGum),  //
                                    left(kUpperBite), middle(kUpperLipSeam, kUpperBite), right(kUpperBite)});
    }
    // Here the biting edge is the top row and the gum the lower one, the reverse of "upper".
    if (retCat == "bottom") {
        return flattened(std::array{left(kLowerBite), middle(kLowerLipSeam, kLowerBite), right(kLowerBite),  //
                                    left(kLowerGum), left(kLowerGumMiddle), right(kLowerGum)});
    }
    if (retCat == "inner") {
        return flattened(std::array{left(kInnerTop), right(kInnerTop),  //
                                    Point{left(kInnerBottomX).x, left(kInnerBottomY).y},
                                    Point{right(kInnerBottomX).x, right(kInnerBottomY).y}});
    }
    return {};
}

const std::vector<int>& CreateVerticesInnerMouth::getIndicesUpperTang() {
    // Points 0-2 are the top row and 3-5 the lower; the halves share the edge 1-4. The bottom quad
    // uses this list too, so its points must also come three to a row.
    static const std::vector<int> indices{0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4};
    return indices;
}

const std::vector<int>& CreateVerticesInnerMouth::getIndicesInnerTang() {
    static const std::vector<int> indices{0, 1, 2, 1, 3, 2};
    return indices;
}

const std::vector<double>& CreateVerticesInnerMouth::getUvtDataUpperTang() {
    static const std::vector<double> uv{0, 0, 0.5, 0, 1, 0, 0, 1, 0.5, 1, 1, 1};
    return uv;
}

const std::vector<double>& CreateVerticesInnerMouth::getUvtDataInnerTang() {
    static const std::vector<double> uv{0, 0, 1, 0, 0, 1, 1, 1};
    return uv;
}

}  // namespace vizlume
