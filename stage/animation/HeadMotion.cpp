/*
 * Moves three independent angles toward targets that come from a look-at point or from chance. A
 * target starts a move with a fixed length, and the frames then add sine-shaped steps until its
 * countdown runs out. Stopping works through limits of zero: targets are still chosen, but they
 * come out as 0.
 */
#include "stage/animation/HeadMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/common/Global.h"
#include "platform/Numbers.h"

namespace vizlume {

void HeadMotion::stop() {
    _limits = {0, 0, 0, 0};
    for (Axis* axis : {&_theta, &_zenith, &_phi}) *axis = {axis->gain};
}

void HeadMotion::advance(std::optional<Point> lookAt, Random& random) {
    if (lookAt) {
        // From -1 to 1 across the visible area.
        const Point centre = Global.visibleArea().centre();
        const double across = (lookAt->x - centre.x) / centre.x;
        const double down = (lookAt->y - centre.y) / centre.y;
        _theta.follow(_limits.max_theta * across);
        // Looking down is capped earlier than looking up: at 2/3 of the way down, 15 * 2/3 already
        // reaches the limit of 10.
        _zenith.follow(std::min<double>(_limits.max_zenith_upper * down, _limits.max_zenith_down));
        _phi.follow(-_limits.max_phi * across * down);
    } else {
        _theta.wander(_limits.max_theta, _limits.max_theta, random);
        _zenith.wander(_limits.max_zenith_upper, _limits.max_zenith_down, random);
        _phi.wander(_limits.max_phi, _limits.max_phi, random);
    }
    for (Axis* axis : {&_theta, &_zenith, &_phi}) axis->advance();
}

void HeadMotion::dropFrame() {
    for (Axis* axis : {&_theta, &_zenith, &_phi}) --axis->dpst_flame;
}

void HeadMotion::Axis::beginMove(double target, int frames) {
    dpst_flame = length = frames;
    step = (toInt(target) - angle) / frames;
}

void HeadMotion::Axis::follow(double target) {
    if (dpst_flame <= 0 || dpst_flame > thrDpst) beginMove(target, thrDpst);
}

void HeadMotion::Axis::wander(int negative, int positive, Random& random) {
    if (dpst_flame > 0) return;
    constexpr int kSecond = GlobalState::faceMotionFlameRate;
    constexpr int kShortestMove = 8;
    const double share = 2 * random.next() - 1;
    const int seconds = toInt(3 * random.next());
    beginMove(share * (share < 0 ? negative : positive),
              seconds * kSecond + toInt(kSecond * random.next() + kShortestMove));
}

void HeadMotion::Axis::advance() {
    using std::numbers::pi;
    // The sine starts and ends a move slowly. From 0 to a target of 18 in 8 frames the step is
    // 2.25, and with a gain of 0.65 the angle ends near 17.1.
    angle += step * std::sin(pi * dpst_flame / length) / (2 - pi / 2) * gain;
    --dpst_flame;
}

}  // namespace vizlume
