/*
 * Reads and changes the flat arrays of a face shape, and sums shapes by weight: offsets are added
 * onto a shape, or onto zero() to gather a difference.
 */
#include "stage/FacePose.h"

#include <algorithm>

namespace vizlume {
namespace {

// Stops at the shorter array, so sums keeps its size and any values beyond terms stay as they are.
void addWeighted(std::vector<double>& sums, const std::vector<double>& terms, double weight) {
    const size_t count = std::min(sums.size(), terms.size());
    for (size_t i = 0; i < count; ++i) sums[i] += weight * terms[i];
}

}  // namespace

FacePose FacePose::zero() {
    return {std::vector<double>(3 * kVertexCount), std::vector<double>(2 * kVertexCount)};
}

// z stays as it was.
void FacePose::setPoint(int vertex, Point point) {
    positions[3 * vertex] = point.x;
    positions[3 * vertex + 1] = point.y;
}

std::vector<double> FacePose::positions2d() const {
    std::vector<double> flat;
    flat.reserve(2 * kVertexCount);
    for (const int vertex : kAllVertices) flat.insert(flat.end(), {point(vertex).x, point(vertex).y});
    return flat;
}

void FacePose::add(const FacePose& offsets, double positionWeight, double angleWeight) {
    addWeighted(positions, offsets.positions, positionWeight);
    addWeighted(angles, offsets.angles, angleWeight);
}

}  // namespace vizlume
