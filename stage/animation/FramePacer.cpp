#include "stage/animation/FramePacer.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr double kLatePeriods = 1.5;
constexpr int kLongestSkip = 24;
/// A gap of this many milliseconds is a pause of the app, not a sign of a slow device.
constexpr double kPause = 9999;

}  // namespace

FramePacer::Verdict FramePacer::judge(const Frame& frame) {
    ++_itrOefFunc;
    if (frame.motionStopped && !frame.expressionPlays) {
        const int halfSecond = toInt(frame.rate / 2);
        return halfSecond > 0 && _itrOefFunc % halfSecond == 0 ? Verdict::Work : Verdict::Rest;
    }

    const double elapsed = _preTimestamp ? frame.time - *_preTimestamp : kPause;
    _preTimestamp = frame.time;
    if (_skip > 0) {
        --_skip;
        return Verdict::Drop;
    }
    const double period = 1000 / frame.rate;
    if (elapsed <= kLatePeriods * period || frame.expressionPlays) return Verdict::Work;
    if (elapsed < kPause) _skip = std::min(toInt(elapsed * frame.rate / 1000), kLongestSkip);
    return Verdict::Drop;
}

}  // namespace vizlume
