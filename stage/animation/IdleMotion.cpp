/*
 * Runs three countdowns, for the eyelids, the gaze and the chest, and passes their current values
 * to the motions that change the pose. A countdown that has run out is set anew, with random
 * values for the eyes and a fixed cycle for the breath. The counts go down after the motions have
 * read them, and a dropped frame lowers them in the same way.
 */
#include "stage/animation/IdleMotion.h"

#include "app/common/Global.h"
#include "motion/MotionChest.h"
#include "motion/MotionEye.h"
#include "motion/MotionIris.h"
#include "platform/Numbers.h"
#include "stage/animation/HeadMotion.h"

namespace vizlume {
namespace {

// In frames.
constexpr int kSecond = GlobalState::faceMotionFlameRate;
constexpr int kWinkLength = 5;
constexpr int kBreathCycle = 5 * kSecond;

/// The share of the visible area over which the idle gaze roams.
constexpr Point kGazeRange{0.75, 0.3};

}  // namespace

void IdleMotion::setWink(Random& random) {
    pattern_eye = random.next() < 0.5 ? kWinkLeft : kWinkRight;
    // Replaces whatever blink or pause was under way. Without dropped frames the wink is drawn
    // with 5, 4, 3, 2 and 1 left.
    interval_time_eye = kWinkLength;
}

void IdleMotion::apply(FacePose& pose, int faceLength, std::optional<Point> watched, Random& random) {
    if (watched) {
        // The eyes go back to roaming soon after they have stopped watching.
        if (dpst_flame_iris <= 0 || dpst_flame_iris > thrDpst) dpst_flame_iris = thrDpst;
    } else if (dpst_flame_iris <= 0) {
        pickGaze(random);
    }
    blink(pose, random);
    gaze(pose, watched);
    breathe(pose, faceLength);
    dropFrame();
}

void IdleMotion::dropFrame() {
    // The counts may pass below zero when frames are dropped, which is why the checks for a
    // finished one use `<= 0`.
    --interval_time_eye;
    --interval_time_chest;
    --dpst_flame_iris;
}

void IdleMotion::pickGaze(Random& random) {
    const int seconds = toInt(3 * random.next() + 1);
    dpst_flame_iris = seconds * kSecond + toInt(kSecond * random.next() + kSecond);
    // On a stage 400 wide the target lies within 150 of the centre, as 400 * 0.5 * 0.75 = 150.
    trg_iris.x = toInt(Global.stageWidth * (random.next() - 0.5) * kGazeRange.x);
    trg_iris.y = toInt(Global.stageHeight * (random.next() - 0.5) * kGazeRange.y);
}

void IdleMotion::blink(FacePose& pose, Random& random) {
    if (interval_time_eye <= 0) {
        interval_time_eye = toInt((1 + 5 * random.next()) * kSecond);
        // The frame that draws a new pattern leaves the eyes as they are; the pattern shows from
        // the next one on.
        pattern_eye = toInt((kDoubleBlink + 1) * random.next());
    } else if (!Global.isFixAbsolutely || pattern_eye == kWinkLeft || pattern_eye == kWinkRight) {
        MotionEye(pose.positions, interval_time_eye, pattern_eye);
    }
}

void IdleMotion::gaze(FacePose& pose, std::optional<Point> watched) const {
    if (Global.isFixAbsolutely) return;
    const Point centre = Global.visibleArea().centre();
    // x is flipped because the gaze counts positive to the left. With the centre at 200, a point
    // at 300 gives -100 and so a `left` of -0.5.
    const Point target = watched ? Point{centre.x - watched->x, watched->y - centre.y} : trg_iris;
    const double left = target.x / centre.x;
    const double down = target.y / centre.y;
    MotionIris(left, down, left, down, pose.positions);
}

void IdleMotion::breathe(FacePose& pose, int faceLength) {
    if (interval_time_chest <= 0) {
        interval_time_chest = kBreathCycle;
    } else if (!Global.isFixAbsolutely) {
        MotionChest(faceLength, pose.positions, interval_time_chest, kSecond);
    }
}

}  // namespace vizlume
