#include "intake/PSelectModelCamera.h"

#include "platform/Log.h"

namespace vizlume {
namespace {

/// Lets the camera screen go away before the heavy work starts.
constexpr double kPauseAfterShot = 300;

}  // namespace

void PSelectModelCamera::startCamera() {
    if (checkSupport()) whenPermitted([this] { openCamera(); });
}

void PSelectModelCamera::openCamera() {
    _camera = _source.open({
        .cancelled = [] {},
        .failed = [](const Failure& failure) { logLine("the camera failed: " + failure.message); },
        .chosen = [] {},
        .loaded =
            [this](const std::string& bytes) {
                _pause = _ed.clock().after(kPauseAfterShot, [this, bytes] { readExif(bytes); });
            },
    });
}

}  // namespace vizlume
