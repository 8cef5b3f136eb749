#pragma once

#include <vector>

#include "geometry/RoundedSkin.h"
#include "platform/Drawing.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// Draws a face in a pose, in photo pixels. It owns the images of the mouth's interior.
class FacePainter {
public:
    FacePainter();

    /// The mouth's interior, the eyeballs, and over them the skin, through whose three holes they show.
    void draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, const Bitmap& texture) const;

private:
    struct MouthQuad {
        std::string_view name;
        Bitmap image;
        std::vector<int> indices;
        std::vector<double> uvs;
    };

    std::vector<MouthQuad> _mouth;  ///< back to front
    RoundedSkin _skin;
};

}  // namespace vizlume
