/*
 * Draws a ring of strokes once, at construction, and then animates by rotating the whole layer.
 * The ring is never redrawn, so a frame costs only a new angle.
 */
#include "app/common/LoadingPicture.h"

#include "platform/Numbers.h"

namespace vizlume {

LoadingPicture::LoadingPicture(const Look& look) {
    // Each channel gets its own step, so that no channel borrows from its neighbour. `count`
    // divides here and must not be zero.
    const auto step = [&](auto channel) { return (channel(look.endColor) - channel(look.startColor)) / look.count; };
    const int colorStep = step(redOf) * 0x10000 + step(greenOf) * 0x100 + step(blueOf);
    // The last stroke falls on the first, so the start colour itself is never seen.
    for (int i = 0; i <= look.count; ++i) {
        // With 12 strokes, i = 0 gives -90 degrees, i = 1 gives -120 and i = 3 gives -180, so the
        // ramp runs against the direction of turning.
        const double angle = toRadians(-i * 360.0 / look.count - 90);
        const Point direction{std::cos(angle), std::sin(angle)};
        drawing().stroke(Path().moveTo(direction * look.radius).lineTo(direction * (look.radius - look.strokeLength)),
                         {look.strokeWidth, {look.startColor + i * colorStep}});
    }
}

LoadingPicture& LoadingPicture::show(Layer& parent, const Look& look, double x, double y) {
    LoadingPicture& spinner = parent.add<LoadingPicture>(look);
    spinner.setPosition(x, y);
    return spinner;
}

void LoadingPicture::start(Clock& clock, double rotationPerFrame) {
    // `fmod` keeps the angle below a full turn: 350 + 10 becomes 0.
    _turning = clock.frame.connect([=, this] { setRotation(std::fmod(rotation() + rotationPerFrame, 360)); });
}

}  // namespace vizlume
