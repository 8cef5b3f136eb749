#pragma once

#include <vector>

#include <gmock/gmock.h>

#include "geometry/CreateVertices.h"
#include "geometry/FaceVertices.h"

namespace vizlume {

MATCHER_P3(IsWithin, tolerance, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (arg - Point{1.0 * x, 1.0 * y}).length() <= tolerance;
}

inline auto isAt(Point point, double tolerance = 1e-9) {
    return IsWithin(tolerance, point.x, point.y);
}

/// Entry `n` of a flat list of pairs.
inline Point pairOf(const std::vector<double>& pairs, int n) {
    return {pairs.at(2 * n), pairs.at(2 * n + 1)};
}

/// No face, but every point tells where it came from: vertex n lies at (n, n * n).
inline std::vector<double> numberedVertices() {
    std::vector<double> vertices;
    for (const double n : kAllVertices) vertices.insert(vertices.end(), {n, n * n, -1});
    return vertices;
}

inline Point numbered(double vertex) {
    return {vertex, vertex * vertex};
}

constexpr int kPhotoSize = 2000;

/// The embedded head's own landmarks in this pose, about 600 pixels wide in a photo of kPhotoSize.
inline LandmarkRecord headRecord(HeadAngles angles = {}) {
    static const OriginalVertices head;
    const std::vector<double> posedHead = head.getRotatedOriginalVertices(angles);
    LandmarkRecord record{.angles = angles};
    for (int i = 0; i < kLandmarkCount; ++i) {
        record.points[i] = pointOf(posedHead, kLandmarkModelVertices[i]) * 4000 + Point{1000.5, 900.5};
    }
    return record;
}

inline CreateVertices meshOf(const LandmarkRecord& record, int w = kPhotoSize, int h = kPhotoSize, double scale = 1) {
    CreateVertices mesh;
    mesh.calcVertices(w, h, record, scale);
    return mesh;
}

}  // namespace vizlume
