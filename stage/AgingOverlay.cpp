#include "stage/AgingOverlay.h"

#include "geometry/FaceMask.h"
#include "platform/Assets.h"

namespace vizlume {

void AgingOverlay::setAge(int value) {
    // The lines come together with the old face's shape, which a value of 1 does not yet change.
    constexpr int kFirstShownValue = 2;
    _opacity = value >= kFirstShownValue ? value / 100.0 : 0;
    if (_opacity > 0 && !_bmSimulationAging)
        _bmSimulationAging.emplace(loadBitmap("skin/simulationAgingMask.png"), loadFaceMask());
}

void AgingOverlay::draw(Drawing& drawing, const FacePose& pose) const {
    if (_opacity > 0) _bmSimulationAging->draw(drawing, pose.positions2d(), _opacity);
}

}  // namespace vizlume
