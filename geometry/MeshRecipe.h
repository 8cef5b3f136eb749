#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/LandmarkRecord.h"
#include "platform/Geometry.h"

// The rules by which the face mesh grows from its 68 landmarks. `points` holds one point for each vertex.

namespace vizlume {

/// How far each ring lies outside the one before, in that one's distance from the nose bridge.
constexpr double OTR = 0.15;

/// How much further the crown is lifted above the brows than the reference head has it.
constexpr double OTT = 0.45;

/// How far a record's lower lid points stand above the real lid, as a share of their distance.
constexpr double kLowerLidLift = 0.22;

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

/// The record to hand to the builder for these true landmarks. The full drop would leave the lower lashes inside the
/// opening, with the eyeliner floating under them: the lids are lifted against it, but for the width of their margin.
LandmarkRecord withLowerLidsLifted(LandmarkRecord record);

/// All that follows from the landmarks and the transfers.
void placeMeansAndRings(std::span<Point> points);

}  // namespace vizlume
