#pragma once

#include <optional>

#include "platform/Random.h"
#include "stage/FacePose.h"

namespace vizlume {

/// Times the blinks, the gaze and the breath. While motion is stopped their time passes, but only a wink shows.
class IdleMotion {
public:
    /// Winks one eye, chosen by chance, over the next five frames.
    void setWink(Random& random);
    /// The next frame picks a new gaze.
    void endGaze() { dpst_flame_iris = 0; }

    /// Adds this frame and goes on to the next. The eyes follow `watched`, in stage units, when there is one.
    void apply(FacePose& pose, int faceLength, std::optional<Point> watched, Random& random);
    void dropFrame();

private:
    void pickGaze(Random& random);
    void blink(FacePose& pose, Random& random);
    void gaze(FacePose& pose, std::optional<Point> watched) const;
    void breathe(FacePose& pose, int faceLength);

    // Frames left.
    int interval_time_eye = 0;
    int interval_time_chest = 0;
    int dpst_flame_iris = 0;

    int pattern_eye = 0;
    Point trg_iris;  ///< in stage units from the centre of the visible area, positive to the left and down
};

}  // namespace vizlume
