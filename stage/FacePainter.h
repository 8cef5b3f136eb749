#pragma once

#include "geometry/RoundedSkin.h"
#include "stage/Mouth.h"
#include "stage/animation/HeadTurn.h"

namespace vizlume {

/// Draws a face in a pose, in photo pixels.
class FacePainter {
public:
    /// The mouth's interior, the eyeballs, and over them the skin, through whose three holes they show.
    void draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, HeadTurn turn,
              const Bitmap& texture) const;

private:
    MouthInterior _mouth;
    RoundedSkin _skin;
};

}  // namespace vizlume
