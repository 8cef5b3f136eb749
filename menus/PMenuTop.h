#pragma once

#include "menus/controls/ButtonIconSwitch.h"

namespace vizlume {

/// The four buttons that float over the face: the motion switch and Reset at the left, Camera and Compare at the right.
class PMenuTop : public Layer {
public:
    explicit PMenuTop(ED& ed);

    /// True while the switch shows its play picture: the motion is stopped.
    bool getStatusIconMotion() const { return _icoMotion.status(); }
    void clicedIconMotion() { _icoMotion.turn(); }

private:
    ButtonIconSwitch& _icoMotion;
};

}  // namespace vizlume
