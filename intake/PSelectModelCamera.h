#pragma once

#include "intake/PictureIntake.h"

namespace vizlume {

/// Brings a picture in from the system's camera screen.
class PSelectModelCamera : public PictureIntake {
public:
    explicit PSelectModelCamera(ED& ed) : PictureIntake(ed, ed.host().camera(), "@PSelectModelCamera") {}

    void startCamera();

private:
    void openCamera();

    Subscription _camera;
    Subscription _pause;
};

}  // namespace vizlume
