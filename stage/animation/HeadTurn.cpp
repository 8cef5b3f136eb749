#include "stage/animation/HeadTurn.h"

#include <cmath>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// How much of the head's movement a ring takes part in.
struct RingWeights {
    double yaw;
    double roll;
    double pitch;
};

/// Innermost first.
constexpr RingWeights kRingWeights[] = {{0.75, 1, 0.375}, {0.5, 2.0 / 3, 0.25}, {0.25, 0.5, 0.125}};

/// The last columns of kRingColumns lie under the jaw. Only they follow the yaw, and take the neck along.
constexpr size_t kColumnsUnderJaw = 4;
constexpr int kUnderChin = kRingColumns.back().rings.front();

/// The warp of one frame. Angles are in radians.
class Warp {
public:
    Warp(FacePose& pose, HeadTurn turn)
        : _pose(pose),
          _yaw(toRadians(turn.theta)),
          _pitch(toRadians(turn.zenith)),
          _roll(Matrix::rotation(toRadians(turn.phi))),
          _rollCentre(whole({pose.point(kBetweenBrows).x, pose.point(kUnderChin).y})),
          _radius(whole(pose.faceLength() / 2)) {}

    void moveRing(int vertex, RingWeights weights) {
        const double facing = verticalFacing(vertex);
        const double down = _radius * (std::cos(facing) - std::cos(facing - _pitch) - 0.5 * std::sin(_pitch));
        move(vertex, rollShift(vertex) * weights.roll + Point{weights.yaw * yawShift(vertex), weights.pitch * down});
    }

    /// `depth` is 1 for the vertex nearest to the viewer, which pitches the most.
    void moveFace(int vertex, double depth) {
        const double facing = verticalFacing(vertex);
        const double pitch = _pitch * depth / 2;
        const double down = _radius * (2 * (std::sin(facing) - std::sin(facing + pitch)) + std::sin(pitch));
        move(vertex, rollShift(vertex) + Point{yawShift(vertex), down});
    }

private:
    double verticalFacing(int vertex) const { return toRadians(_pose.angles[2 * vertex + 1]); }

    double yawShift(int vertex) const {
        const double facing = toRadians(_pose.angles[2 * vertex]);
        return _radius * (std::sin(facing) - std::sin(facing + _yaw / 2) + 0.5 * std::sin(_yaw / 2));
    }

    Point rollShift(int vertex) const {
        const Point arm = _pose.point(vertex) - _rollCentre;
        return _roll.map(arm) - arm;
    }

    void move(int vertex, Point shift) { _pose.setPoint(vertex, _pose.point(vertex) + shift); }

    FacePose& _pose;
    double _yaw;
    double _pitch;
    Matrix _roll;
    Point _rollCentre;
    double _radius;
};

}  // namespace

void turnHead(FacePose& pose, HeadTurn turn, double zPosMax) {
    Warp warp(pose, turn);
    for (size_t column = 0; column < kRingColumns.size(); ++column) {
        for (size_t ring = 0; ring < std::size(kRingWeights); ++ring) {
            RingWeights weights = kRingWeights[ring];
            if (column < kRingColumns.size() - kColumnsUnderJaw) weights.yaw = 0;
            const int vertex = kRingColumns[column].rings[ring];
            warp.moveRing(vertex, weights);
            if (mirror(vertex) != vertex) warp.moveRing(mirror(vertex), weights);
        }
    }
    for (const int vertex : kFace) warp.moveFace(vertex, zPosMax > 0 ? pose.positions[3 * vertex + 2] / zPosMax : 0);
}

}  // namespace vizlume
