#pragma once

#include "platform/Clock.h"
#include "platform/Layer.h"

namespace vizlume {

/// A spinner: a ring of radial strokes in a colour ramp, around the layer's origin.
class LoadingPicture : public Layer {
public:
    struct Look {
        double radius;
        int count;
        double strokeWidth;
        double strokeLength;
        Rgb startColor;
        Rgb endColor;
    };

    explicit LoadingPicture(const Look& look);

    /// Makes a spinner in `parent` with its centre at (x, y).
    static LoadingPicture& show(Layer& parent, const Look& look, double x = 0, double y = 0);

    /// Turns clockwise by that many degrees on every frame, until it is stopped or removed.
    void start(Clock& clock, double rotationPerFrame = 10);
    void stop() { _turning.cancel(); }
    /// Takes the spinner out of its parent, which destroys it.
    void remove() { parent()->removeChild(*this); }

private:
    Subscription _turning;
};

}  // namespace vizlume
