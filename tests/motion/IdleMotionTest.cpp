/*
 * Runs the idle motions of eyes and chest on small made-up vertex arrays and compares how far the
 * vertices travel with numbers worked out by hand. The checks go through movesOf, which copies the
 * positions, lets a motion change the copy and returns the differences in x and y while insisting
 * that z stays put. Blinks and breaths take their progress from a counter passed in, so a test can
 * look at one step on its own.
 */
#include <map>

#include <gmock/gmock.h>

#include "geometry/FaceVertices.h"
#include "motion/MotionChest.h"
#include "motion/MotionEye.h"
#include "motion/MotionIris.h"

namespace vizlume {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pointwise;

using Positions = std::vector<double>;

/// The left eye is 100 wide and 60 open, the right one half of that. Everything else lies at 0.
Positions twoEyes() {
    Positions positions(3 * kVertexCount);
    for (const Side side : kSides) {
        const double size = side == Side::Left ? 1 : 0.5;
        // The inner corners stay at 0, so the eyes are 100 and 50 wide. Unequal sizes make a
        // travel that was scaled by the wrong eye show up.
        positions[3 * onSide(side, kOuterEyeCorner)] = side == Side::Left ? -100 : 50;
        for (const int vertex : kLowerLid) positions[3 * onSide(side, vertex) + 1] = 60 * size;
        for (const int vertex : kIrisGrid) positions[3 * onSide(side, vertex) + 1] = 20 * size;
    }
    return positions;
}

/// By vertex, for those that moved.
std::map<int, Point> movesOf(const std::function<void(Positions&)>& motion, const Positions& before = twoEyes()) {
    Positions after = before;
    motion(after);
    std::map<int, Point> moves;
    for (const int vertex : kAllVertices) {
        EXPECT_EQ(after[3 * vertex + 2], before[3 * vertex + 2]);
        const Point move = pointOf(after, vertex) - pointOf(before, vertex);
        // The comparison is exact, so the slightest move is listed. A vertex that is missing reads
        // as {0, 0} through operator[], which also adds it to the map.
        if (move != Point{}) moves[vertex] = move;
    }
    return moves;
}

std::map<int, Point> blink(int counter, int pattern) {
    return movesOf([=](Positions& positions) { MotionEye(positions, counter, pattern); });
}

TEST(Blink, FollowsItsPatternAsTheCounterFalls) {
    // Each row runs over the counters 11 down to -1. In pattern 0 the lid is halfway down at 4,
    // has covered the whole opening of 60 at 3 and is back up at 0.
    const std::map<int, std::vector<double>> lidTravels = {
        {0, {0, 0, 0, 0, 0, 0, 0, 30, 60, 30, 20, 0, 0}},
        {4, {0, 0, 0, 0, 0, 0, 0, 30, 60, 30, 20, 0, 0}},
        {kLongBlink, {0, 30, 60, 60, 60, 60, 60, 60, 60, 30, 20, 0, 0}},
        {kDoubleBlink, {0, 0, 0, 30, 60, 30, 20, 30, 60, 30, 20, 0, 0}},
        {7, std::vector<double>(13)},
        {-1, std::vector<double>(13)},
    };
    for (const auto& [pattern, expected] : lidTravels) {
        std::vector<double> travels;
        for (int counter = 11; counter >= -1; --counter) travels.push_back(blink(counter, pattern)[kUpperLid[2]].y);
        EXPECT_THAT(travels, Pointwise(DoubleNear(1e-9), expected)) << pattern;
    }
}

TEST(Blink, TakesTheRowsAboveTheLidAlongAndAWinkClosesOneEye) {
    std::map<int, Point> left;
    // The iris grid starts at 20, so a travel of 40 brings it to 60, where the upper lid meets the
    // lower one.
    const std::pair<VertexRun, double> travels[] = {
        {kUpperLid, 60}, {kUpperLidEdgeRow, 60}, {kFoldRow, 60},        {kUnderBrowRow, 30},
        {kIrisGrid, 40}, {kOuterEyeCorner, 30},  {kInnerEyeCorner, 30},
    };
    for (const auto& [row, travel] : travels) {
        for (const int vertex : row) left[vertex] = {0, travel};
    }
    std::map<int, Point> right;
    for (const auto& [vertex, move] : left) right[mirror(vertex)] = move / 2;

    EXPECT_EQ(blink(3, kWinkLeft), left);
    EXPECT_EQ(blink(3, kWinkRight), right);
    left.merge(right);
    EXPECT_EQ(blink(3, 0), left);
}

TEST(Lids, StopHalfwayWhereTheyHavePassedEachOther) {
    const auto stop = [](Positions& positions) { stopLidsWhereTheyMeet(positions); };
    EXPECT_THAT(movesOf(stop), IsEmpty());

    Positions crossed = twoEyes();
    // The right lower lid lies at 30, so an upper lid at 38 is 8 too low. Both go to the middle at
    // 34, one up by 4 and the other down by 4.
    crossed[3 * mirror(kUpperLid[1]) + 1] = 38;
    auto moves = movesOf(stop, crossed);
    EXPECT_EQ(moves.size(), 7);
    EXPECT_EQ(moves[mirror(kUpperLid[1])], (Point{0, -4}));
    EXPECT_EQ(moves[mirror(kUpperLidEdgeRow[1])], (Point{0, -4}));
    EXPECT_EQ(moves[mirror(kLowerLid[1])], (Point{0, 4}));
}

TEST(Gaze, StretchesEachEyeByItsOwnInputAndSize) {
    EXPECT_THAT(movesOf([](Positions& positions) { MotionIris(0, 0, 0, 0, positions); }), IsEmpty());

    auto moves = movesOf([](Positions& positions) { MotionIris(1, 0.5, -1, -0.5, positions); });
    EXPECT_EQ(moves.size(), 70);
    // At the left eye centre 18 is 0.18 of the width of 100, and 12 is 0.2 of the opening of 60.
    const std::pair<int, Point> expected[] = {
        {kEyeCentre, {-18, 12}},   {mirror(kEyeCentre), {9, -3}}, {kUpperLid[0], {-4.5, 6}}, {kFoldRow[1], {-9, 12}},
        {kEyeBagRow[2], {-18, 4}}, {kLowerLid[3], {-12, 4}},      {kLowerLid[4], {-6, 12}},  {kOuterEyeCorner, {}},
    };
    for (const auto& [vertex, move] : expected) EXPECT_LT((moves[vertex] - move).length(), 1e-9) << vertex;
}

TEST(Breathing, LiftsTheChestAndLetsItSinkAgain) {
    const auto breath = [](int counter, int rate) {
        return movesOf([=](Positions& positions) { MotionChest(300, positions, counter, rate); });
    };
    EXPECT_THAT(breath(33, 24), ElementsAre(Key(6), Key(47), Key(50), Key(95), Key(98)));

    // The lift peaks at 15, a twentieth of the 300 passed in. At rate 24 the cases fit a rise by
    // 1/31 of that per count from 65, a hold from 35 to 31 and an even fall: 30 gives 30 * 15 /
    // 31. Upwards is negative y, hence -lift.
    const struct {
        int counter;
        int rate;
        double lift;
    } cases[] = {
        {119, 24, 0},         {66, 24, 0},        {65, 24, 15.0 / 31}, {35, 24, 15},        {31, 24, 15},
        {30, 24, 450.0 / 31}, {1, 24, 15.0 / 31}, {84, 30, 0},         {83, 30, 15.0 / 39}, {-1, 0, 0},
    };
    for (const auto& [counter, rate, lift] : cases) EXPECT_NEAR(breath(counter, rate)[6].y, -lift, 1e-9) << counter;
}

}  // namespace
}  // namespace vizlume
