#include "motion/MotionIris.h"

#include <initializer_list>

#include "geometry/FaceVertices.h"

namespace vizlume {
namespace {

// How far the eye's centre travels at an input of 1: in eye widths sideways, in lid openings up and down.
constexpr double kSidewaysReach = 0.18;
constexpr double kUpwardReach = 0.2;
constexpr double kDownwardReach = 0.4;

/// Vertices of the left eye with their shares of that travel. The corners are not among them, so the eye stretches.
struct Followers {
    double shareX;
    double shareY;
    std::initializer_list<int> vertices;
};

// Column by column from the outer corner: the upper lid with the rows above it, then the lower with those below.
const Followers kFollowers[] = {
    {1.0 / 4, 1.0 / 2, {232, 238, 399}},
    {1.0 / 2, 1, {216, 226, 233, 400, 401}},
    {1.0 / 2, 1.0 / 3, {239, 244, 249, 402}},
    {1, 1, {217, 227, 234, 403, 404, 405}},
    {1, 1.0 / 3, {240, 245, 250}},
    {2.0 / 3, 1, {218, 228, 235, 406, 407, 408}},
    {2.0 / 3, 1.0 / 3, {241, 246, 251}},
    {1.0 / 3, 1, {229, 236, 242, 247, 409}},
};

void turnEye(std::span<double> positions, Side side, double valX, double valY) {
    const auto point = [&](int vertex) { return pointOf(positions, onSide(side, vertex)); };
    const double inwards = point(kInnerEyeCorner).x - point(kOuterEyeCorner).x;
    const double width = side == Side::Left ? inwards : -inwards;
    const double opening = point(kLowerLid[2]).y - point(kUpperLid[2]).y;
    const double travelX = -valX * (kSidewaysReach * width);
    const double travelY = valY * ((valY > 0 ? kDownwardReach : kUpwardReach) * opening);

    const auto moveMaster = [&](int vertex, double shareX, double shareY) {
        positions[3 * onSide(side, vertex)] += travelX * shareX;
        positions[3 * onSide(side, vertex) + 1] += travelY * shareY;
    };
    for (const auto& [shareX, shareY, vertices] : kFollowers) {
        for (const int vertex : vertices) moveMaster(vertex, shareX, shareY);
    }
}

}  // namespace

void MotionIris(double valLX, double valLY, double valRX, double valRY, std::span<double> potisions) {
    turnEye(potisions, Side::Left, valLX, valLY);
    turnEye(potisions, Side::Right, valRX, valRY);
}

}  // namespace vizlume
