/*
 * Turns a record of landmarks into the face mesh of a photo. The reference head is rotated to the
 * record's angles; landmarks then fix their own vertices, and the posed head gives the proportions
 * for deriving further ones, and the depths. Positions are clamped to the photo and the lips
 * closed before the lists are written. `getVertices2d4EyeBrows` reads those lists, so it needs an
 * earlier `calcVertices`.
 */
#include "geometry/CreateVertices.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "geometry/FaceVertices.h"
#include "geometry/MeshRecipe.h"
#include "geometry/PartMesh.h"
#include "geometry/SurfaceAngles.h"

namespace vizlume {
namespace {

// A NaN or infinite angle counts as 0, since it would otherwise spread through the rotation to the
// whole posed head.
HeadAngles finiteAngles(HeadAngles angles) {
    for (double* angle : {&angles.x, &angles.y, &angles.z}) {
        if (!std::isfinite(*angle)) *angle = 0;
    }
    return angles;
}

/// The lip bands may overlap but never gape at rest: where they would, their seams meet half way.
void closeLips(std::span<Point> points) {
    // y grows downwards: an upper seam at 100 and a lower one at 110 leave a gap, so both go to
    // 105. At 112 and 110 they overlap and stay.
    const auto close = [&](int upper, int lower) {
        if (points[upper].y >= points[lower].y) return;
        points[upper].y = points[lower].y = (points[upper].y + points[lower].y) / 2;
    };
    close(kUpperLipSeam, kLowerLipSeam);
    for (const Side side : kSides) {
        for (int i = 0; i < kUpperLipSeamRow.size(); ++i) {
            close(onSide(side, kUpperLipSeamRow[i]), onSide(side, kLowerLipSeamRow[i]));
        }
    }
}

}  // namespace

CreateVertices::CreateVertices() : CreateVertices(OriginalVertices(), loadVertexIndexMap()) {}

CreateVertices::CreateVertices(OriginalVertices head, std::vector<int> indexMap)
    : _ov(std::move(head)), _poserIndexMappings(std::move(indexMap)) {
    // The map is indexed by mesh vertex. A negative entry marks a vertex without a counterpart in
    // the head.
    assert(_poserIndexMappings.size() >= kVertexCount);
}

void CreateVertices::calcVertices(int w, int h, const LandmarkRecord& record, double bmScale) {
    // A size of 0 or less counts as 1, which keeps the clamping ranges valid and the divisions for
    // u and v defined.
    const double width = std::max(w, 1);
    const double height = std::max(h, 1);
    const HeadAngles angles = finiteAngles(record.angles);
    const std::vector<double> posedHead = _ov.getRotatedOriginalVertices(angles);

    std::vector<Point> points = placePoints(record, bmScale, posedHead);
    placeBorder(points, width, height);
    // Closing the lips afterwards cannot leave the photo again, because it only averages two
    // clamped values.
    for (Point& point : points) point = {std::clamp(point.x, 0.0, width), std::clamp(point.y, 0.0, height)};
    closeLips(points);

    const std::vector<double> z = depths(posedHead);
    _vertices.clear();
    _uvtData.clear();
    for (const int vertex : kAllVertices) {
        const auto [x, y] = points[vertex];
        _vertices.insert(_vertices.end(), {x, y, z[vertex]});
        _uvtData.insert(_uvtData.end(), {x / width, y / height});
    }
    _angData = surfaceAngles(_ov.getRotatedOriginalDataAngles(angles), _poserIndexMappings);
}

std::vector<Point> CreateVertices::placePoints(const LandmarkRecord& record, double bmScale,
                                               const std::vector<double>& posedHead) const {
    std::vector<Point> points(kVertexCount);
    for (int landmark = 0; landmark < kLandmarkCount; ++landmark) {
        points[kLandmarkVertices[landmark]] = record.photoPoint(landmark, bmScale);
    }
    dropLowerLids(points);

    const auto model = [&](int vertex) {
        assert(_poserIndexMappings[vertex] >= 0);
        return pointOf(posedHead, _poserIndexMappings[vertex]);
    };
    for (const auto& [target, from, towards] : meshTransfers()) {
        // Reads `points` as the earlier transfers left it, so the order of the list matters.
        points[target] = getVector(points[from], points[towards], model(from), model(towards), model(target));
        if (target == kCrown) points[kCrown].y += OTT * (points[kCrown].y - points[kBetweenBrows].y);
    }
    placeMeansAndRings(points);
    return points;
}

std::vector<double> CreateVertices::depths(const std::vector<double>& posedHead) const {
    // The head is a flat list of x, y, z: the depth of model vertex 10 is at index 32.
    const auto depth = [&](int modelVertex) { return posedHead.at(3 * modelVertex + 2); };
    std::vector<double> z(kVertexCount);
    for (int landmark = 0; landmark < kLandmarkCount; ++landmark) {
        z[kLandmarkVertices[landmark]] = depth(kLandmarkModelVertices[landmark]);
    }
    for (const int vertex : kAllVertices) {
        // An entry in the map overrides the depth taken from a landmark; a vertex with neither
        // stays at 0.
        if (_poserIndexMappings[vertex] >= 0) z[vertex] = depth(_poserIndexMappings[vertex]);
    }
    for (const Side side : kSides) {
        for (const int vertex : kIrisGrid) z[onSide(side, vertex)] = z[onSide(side, kBesideInnerEyeCorner)];
    }
    return z;
}

std::vector<double> CreateVertices::getVertices2d4EyeBrows() const {
    std::vector<Point> points;
    for (const int vertex : kAllVertices) points.push_back(pointOf(_vertices, vertex));
    for (const Side side : kSides) {
        const auto base = [&](int column) { return points[onSide(side, kBrowBaseRow[column])]; };
        for (int i = 0; i < kBrowRow.size(); ++i) {
            // An even `i` lands on a base vertex and an odd one half way: 3 gives the mean of
            // columns 1 and 2.
            points[onSide(side, kBrowRow[i])] = ave(base(i / 2), base((i + 1) / 2));
        }
    }
    return flattened(points);
}

}  // namespace vizlume
