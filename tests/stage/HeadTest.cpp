/*
 * Tests the head in two halves: how a given turn shifts the vertices of a pose, and how the motion
 * arrives at its turns over time. The first half uses an artificial flat pose, so that the
 * expected shifts can be worked out by hand. The second advances the motion frame by frame, either
 * toward a point on the screen or, without one, on a random walk.
 */
#include <algorithm>

#include "stage/animation/HeadMotion.h"
#include "tests/geometry/Fixtures.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

/// Everything faces the viewer at depth 1. The radius is 100, and the head rolls about (500, 700).
FacePose flatHead() {
    // There are two angles and three coordinates to a vertex. The coordinates must all be in place
    // before single points are moved.
    FacePose pose{.angles = std::vector<double>(2 * kVertexCount, 180)};
    for (int i = 0; i < kVertexCount; ++i) pose.positions.insert(pose.positions.end(), {500, 500, 1});
    // These two points lie 200 apart, which makes the radius 100.
    pose.setPoint(210, {400, 500});
    pose.setPoint(486, {600, 500});
    pose.setPoint(4, {500, 700});
    pose.setPoint(120, {510, 700});
    pose.angles[2 * 273] = 90;
    pose.positions[3 * 297 + 2] = 0.5;
    return pose;
}

TEST(HeadTurn, SlidesEachVertexByItsFacingDepthAndRing) {
    struct Case {
        HeadTurn turn;
        int vertex;
        Point shift;
    };
    // The sine takes half the angle: 150 * sin 9 = 23.4652. The rings get three quarters, half and
    // a quarter of that. A roll of 90 takes vertex 120 from 10 right of the centre to 10 below it,
    // a shift of (-10, 10); vertex 2 gets two thirds of its full (200, 200), and vertex 1 half.
    const Case cases[] = {
        {{.theta = 18}, 118, {23.4652, 0}},   // 1.5 r sin 9
        {{.theta = 18}, 273, {9.0529, 0}},    // faces sideways
        {{.theta = 18}, 4, {17.5989, 0}},     // the inner ring under the chin
        {{.theta = 18}, 93, {11.7326, 0}},    // the middle ring under the right jaw
        {{.theta = 18}, 44, {5.8663, 0}},     // the outer ring under the left jaw
        {{.theta = 18}, 43, {0, 0}},          // the next column up
        {{.zenith = 10}, 118, {0, 26.1467}},  // 3 r sin 5
        {{.zenith = 10}, 297, {0, 13.0858}},  // half as deep
        {{.zenith = 10}, 3, {0, -3.8256}},   {{.zenith = 10}, 56, {0, -1.2752}},
        {{.phi = 90}, 120, {-10, 10}},       {{.phi = 90}, 2, {133.3333, 133.3333}},
        {{.phi = 90}, 1, {100, 100}},
    };
    for (const Case& each : cases) {
        FacePose pose = flatHead();
        turnHead(pose, each.turn, 1);
        EXPECT_THAT(pose.point(each.vertex) - flatHead().point(each.vertex), isAt(each.shift, 1e-3)) << each.vertex;
    }
}

TEST(HeadTurn, KeepsTheBorderAndDoesNotPitchAFaceWithoutDepth) {
    FacePose pose = flatHead();
    turnHead(pose, {18, -15, 10}, 1);
    for (const int vertex : kBorderVertices) EXPECT_EQ(pose.point(vertex), flatHead().point(vertex));

    pose = flatHead();
    // A greatest depth of 0 gives the vertices' depths nothing to be measured against, so the
    // pitch must leave the nose exactly where it was.
    turnHead(pose, {.zenith = 10}, 0);
    EXPECT_EQ(pose.point(kNoseTip), flatHead().point(kNoseTip));
}

class HeadMoves : public DeviceFixture {
protected:
    HeadTurn advance(int frames, std::optional<Point> lookAt) {
        for (int i = 0; i < frames; ++i) head.advance(lookAt, host.random());
        return head.turn();
    }

    HeadMotion head;
};

auto isTurned(HeadTurn turn, double tolerance) {
    return testing::FieldsAre(testing::DoubleNear(turn.theta, tolerance), testing::DoubleNear(turn.zenith, tolerance),
                              testing::DoubleNear(turn.phi, tolerance));
}

TEST_F(HeadMoves, SettleOnALookAtPointInEasedMovesOfEightFrames) {
    // One move of eight frames does not end on its target: the pitch goes past it by a tenth while
    // the yaw and the roll stop short. Ten moves, as below, settle.
    EXPECT_THAT(advance(8, Point{1080, 0}), isTurned({18 * 0.9517, -15 * 1.0981, 10 * 0.7321}, 0.01));
    // The screen's edges stand for the limits, 18 to either side, 15 up and 10 down, and the roll
    // joins in at the corners. Turns are whole degrees: 50 of 540 pixels would be 1.67, and 1 is
    // expected.
    const std::pair<Point, HeadTurn> targets[] = {
        {{1080, 960}, {18, 0, 0}}, {{540, 1920}, {0, 10, 0}}, {{0, 1920}, {-18, 10, 10}}, {{590, 960}, {1, 0, 0}}};
    for (const auto& [point, turn] : targets) EXPECT_THAT(advance(80, point), isTurned(turn, 0.01));
}

TEST_F(HeadMoves, WanderSmoothlyWithinTheirLimitsUntilStopped) {
    std::vector<HeadTurn> turns;
    for (int frame = 0; frame < 20'000; ++frame) turns.push_back(advance(1, {}));
    const auto expectRange = [&](double HeadTurn::*axis, double low, double high) {
        // A swing from 10 to -15 passes its end by 0.0981 * 25 = 2.45 degrees, just inside the
        // tolerance.
        const auto [least, most] = std::ranges::minmax(turns, {}, axis);
        // The pitch overshoots by a tenth of its way, and the roll falls short.
        EXPECT_NEAR(least.*axis, low, 2.5);
        EXPECT_NEAR(most.*axis, high, 2.5);
    };
    expectRange(&HeadTurn::theta, -18, 18);
    expectRange(&HeadTurn::zenith, -15, 10);
    expectRange(&HeadTurn::phi, -10, 10);

    head.stop();
    // Once stopped, the head is exactly straight and ignores even a point to look at until it is
    // started again.
    EXPECT_EQ(advance(100, {}), HeadTurn{});
    EXPECT_EQ(advance(100, Point{0, 0}), HeadTurn{});
    head.start();
    EXPECT_LT(advance(16, Point{0, 0}).theta, -10);
}

TEST_F(HeadMoves, FallShortByTheFramesThatAreDropped) {
    advance(1, Point{1080, 960});
    // Dropped frames use up the move's time without turning the head. These are eight frames in
    // all, yet the yaw reaches 1.304 and not the 18 * 0.9517 = 17.13 of a move without drops.
    for (int i = 0; i < 6; ++i) head.dropFrame();
    EXPECT_THAT(advance(1, Point{1080, 960}), isTurned({1.304, 0, 0}, 0.01));
}

}  // namespace
}  // namespace vizlume
