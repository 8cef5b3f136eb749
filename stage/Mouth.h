#pragma once

#include <vector>

#include "platform/Drawing.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// The lip bands overlap by whatever the photo shows between the lips, and each would carry it along when the mouth
/// opens: teeth twice. This moves the lower lip's seam in `pairs` (x, y or u, v for each vertex) as far as it lies from
/// the upper lip's in `atRest`, so that the upper lip alone has them.
std::vector<double> withoutLipOverlap(std::vector<double> pairs, const std::vector<double>& atRest);

/// Whether the photo's own teeth are too few to keep when the mouth opens, so that drawn ones take their place.
bool drawsUpperTeeth(const FaceModel& model);

/// Where the mouth opens wider than in the photo, the upper lip's edge takes its texture from the photo's upper inner
/// lip line rather than the lower one: what the photo shows between the lips is then hidden as the lips part, so that
/// drawn teeth do not show under the photo's own. `uvs` are u, v for each vertex, after withoutLipOverlap().
std::vector<double> withoutPhotoTeeth(std::vector<double> uvs, const FaceModel& model, const FacePose& pose);

/// Draws what shows between the lips, in photo pixels. It owns the images.
class MouthInterior {
public:
    MouthInterior();

    /// `pitch` is that of the head turn in `pose`, in degrees.
    void draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, double pitch) const;

private:
    Bitmap _depth;
    Bitmap _lowerTeeth;
    Bitmap _upperTeeth;
};

}  // namespace vizlume
