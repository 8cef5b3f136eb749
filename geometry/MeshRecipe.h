#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/Geometry.h"

// The rules by which the face mesh grows from its 68 landmarks. `points` holds one point for each vertex.

namespace vizlume {

/// How far each ring lies outside the one before, in that one's distance from the nose bridge.
constexpr double OTR = 0.15;

/// How much further the crown is lifted above the brows than the reference head has it.
constexpr double OTT = 0.45;

/// `target` is placed so that its triangle with the other two has the shape that it has on the posed head.
struct Transfer {
    int target;
    int from;
    int towards;
};

/// `target` is the mean of two vertices or of three, among which one may stand twice.
struct Mean {
    int target;
    int a;
    int b;
    std::optional<int> c;
};

/// Of both sides, in the order in which they must run.
std::vector<Transfer> meshTransfers();

std::vector<Mean> skinMeans();
std::vector<Mean> irisMeans();

inline Point ave(Point a, Point b) {
    return (a + b) / 2;
}

inline Point ave3(Point a, Point b, Point c) {
    return (a + b + c) / 3;
}

/// The point that stands to `a` and `b` as `modelC` does to `modelA` and `modelB`; `a` where those two coincide.
Point getVector(Point a, Point b, Point modelA, Point modelB, Point modelC);

/// `point` pushed away from `centre` to the next ring.
Point getVectorOutline(Point centre, Point point);

/// The eight points on the edges of the photo.
void placeBorder(std::span<Point> points, double width, double height);

/// Moves the landmarks of each lower lid down by a third of their distance, so that the opening holds the whole eye.
void dropLowerLids(std::span<Point> points);

/// All that follows from the landmarks and the transfers.
void placeMeansAndRings(std::span<Point> points);

}  // namespace vizlume
