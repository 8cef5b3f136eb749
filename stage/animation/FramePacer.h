#pragma once

#include <cstdint>
#include <optional>

namespace vizlume {

/// Decides which frames are worked. After a late frame it drops as many as were missed, so that a slow device keeps
/// answering touches; with motion stopped it works two a second. An expression gets every frame that comes.
class FramePacer {
public:
    enum class Verdict {
        Work,
        Drop,  ///< not drawn, but the animation's time passes
        Rest,  ///< not drawn, and the animation stands still
    };

    struct Frame {
        double time;  ///< milliseconds
        double rate;  ///< frames a second
        bool motionStopped = false;
        bool expressionPlays = false;
    };

    Verdict judge(const Frame& frame);

private:
    std::int64_t _itrOefFunc = 0;
    std::optional<double> _preTimestamp;  ///< of the last frame that was timed
    int _skip = 0;
};

}  // namespace vizlume
