/*
 * Feeds the pacer frames at chosen times and spells its verdicts as a string. The pacer keeps its
 * state between runs, so a run starts with whatever drops the one before left over.
 */
#include <string>

#include <gtest/gtest.h>

#include "stage/animation/FramePacer.h"

namespace vizlume {
namespace {

class Pacing : public testing::Test {
protected:
    /// "W" for worked, "d" for dropped and "." for resting: one frame after `gap`, then punctual ones.
    std::string run(double gap, int count) {
        std::string verdicts;
        for (int i = 0; i < count; ++i) {
            frame.time += i == 0 ? gap : 1000 / frame.rate;
            verdicts += "Wd."[static_cast<int>(pacer.judge(frame))];
        }
        return verdicts;
    }

    FramePacer pacer;
    FramePacer::Frame frame{.time = 0, .rate = 24};
};

TEST_F(Pacing, ALateFrameDropsAsManyAsWereMissed) {
    EXPECT_EQ(run(300, 3), "dWW") << "the first frame has nothing to be late after";
    // A punctual frame takes 41.67 ms, and lateness starts at one and a half of these, 62.5 ms.
    // The gap then counts in frames, rounded up: 100 / 41.67 = 2.4 gives 3. The count stops at 25,
    // and a gap of 10000 is treated like a first frame.
    const std::pair<double, size_t> droppedAfterGap[] = {{62, 0},    {63, 2},    {84, 3},   {100, 3},
                                                         {1001, 25}, {9998, 25}, {10000, 1}};
    for (const auto& [gap, dropped] : droppedAfterGap) {
        EXPECT_EQ(run(gap, 30), std::string(dropped, 'd') + std::string(30 - dropped, 'W')) << gap;
    }
}

TEST_F(Pacing, AnExpressionGetsLateFramesButWaitsForARunUnderWay) {
    run(0, 2);
    // 130 ms is 3.12 frames, so four are dropped: one here and three after the expression has
    // begun.
    EXPECT_EQ(run(130, 1), "d");
    frame.expressionPlays = true;
    EXPECT_EQ(run(42, 4), "dddW");
    EXPECT_EQ(run(500, 2), "WW");
}

TEST_F(Pacing, StoppedMotionWorksEveryTwelfthFrameUnlessAnExpressionPlays) {
    frame.motionStopped = true;
    EXPECT_EQ(run(0, 25), "...........W...........W.");
    frame.expressionPlays = true;
    EXPECT_EQ(run(42, 3), "WWW");
    frame.expressionPlays = false;
    frame.rate = 0.01;
    EXPECT_EQ(run(42, 30), std::string(30, '.'));
}

}  // namespace
}  // namespace vizlume
