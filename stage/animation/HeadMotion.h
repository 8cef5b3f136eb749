#pragma once

#include <optional>

#include "platform/Random.h"
#include "stage/animation/HeadTurn.h"

namespace vizlume {

/// The frames of a move toward a look-at point. A longer move is cut off when such a point appears.
constexpr int thrDpst = 8;

// How far the head turns while motion runs, in degrees.
constexpr int MAX_THETA = 18;
constexpr int MAX_ZENITH_UPPER = 15;
constexpr int MAX_ZENITH_DOWN = 10;
constexpr int MAX_PHI = 10;

/// Turns the head in eased moves, each axis on its own: to random targets, or toward a look-at point.
class HeadMotion {
public:
    /// Faces the viewer at once, and stays so until `start`.
    void stop();
    void start() { _limits = {}; }

    /// Goes on by one frame. `lookAt` is in stage units, like the visible area.
    void advance(std::optional<Point> lookAt, Random& random);
    void dropFrame();

    HeadTurn turn() const { return {_theta.angle, _zenith.angle, _phi.angle}; }

private:
    struct Limits {
        int max_theta = MAX_THETA;
        int max_zenith_upper = MAX_ZENITH_UPPER;
        int max_zenith_down = MAX_ZENITH_DOWN;
        int max_phi = MAX_PHI;
    };

    struct Axis {
        double gain;  ///< A whole move covers about 1.48 times this share of its way.
        double angle = 0;
        double step = 0;
        int length = 1;
        int dpst_flame = 0;  ///< frames left of the move

        void beginMove(double target, int frames);
        /// Takes up the target unless a short move is still under way.
        void follow(double target);
        /// When the move has run out, begins one to a random target from -`negative` to `positive`.
        void wander(int negative, int positive, Random& random);
        void advance();
    };

    Limits _limits;
    Axis _theta{0.65};
    Axis _zenith{0.75};
    Axis _phi{0.5};
};

}  // namespace vizlume
