#pragma once

#include <vector>

#include "stage/SkinStack.h"

namespace vizlume {

/// A second face, the partner, warped onto the model's in the lowest skin layer. It owns the partner's photo, which
/// stays when the model changes.
class FaceChange {
public:
    /// `builder` is only borrowed.
    void setPartner(Bitmap photo, double bmScale, const LandmarkRecord& record, CreateVertices& builder);
    bool hasPartner() const { return !_bmFaceChangeModel.empty(); }

    /// Each triangle of the model's face, the irises too, gets the same triangle of the partner's. The model keeps
    /// what shows between its lips.
    void draw(SkinStack& skin, const FaceModel& model) const;

    /// `blend` is the slider's value, 0 to 100; from 77 on the partner hides the model's face.
    static void setBlend(SkinStack& skin, int blend);

private:
    Bitmap _bmFaceChangeModel;
    std::vector<double> _textureFaceChange;  ///< u, v in the partner's photo for each vertex
};

}  // namespace vizlume
