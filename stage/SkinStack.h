#pragma once

#include <optional>

#include "platform/Layer.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// The skin layers, bottom to top.
enum class Skin {
    FaceChange,
    SkinBeauty,
    EyeBrowsDel,
    EyeBrowsAdd,
    EyeFutae,
    EyeEyeBagsBlack,
    EyeEyeBagsWhite,
    EyeEyeBagsDelete,
    Foundation,
    Contour,
    Highlight,
    Blush,
    EyeShadowBasePoint,
    EyeShadowUnder,
    EyeLiner,
    EyeLashes,
    Lipstick,
    Lipliner,
};

/// The photo with everything that is painted on it, in photo pixels and on the face at rest. It is never shown itself:
/// it is baked into the texture of the moving face.
class SkinStack {
public:
    /// Starts afresh on this model: every layer is empty, and those whose region is fixed have their masks.
    void setModel(const FaceModel& model);

    // Asking for a layer or its mask counts as changing it: do not keep the reference.
    Layer& layer(Skin skin);
    Layer& mask(Skin skin) { return layer(skin).mask(); }

    /// Bakes only when a layer has changed, so a run of changes costs one bake. With nothing painted it is the photo.
    const Bitmap& texture();

private:
    Bitmap _bmdLayerModel;
    Layer _spLayerSkin;
    std::optional<Bitmap> _bmdTriangle;  ///< the baked texture; none once a layer has changed
};

}  // namespace vizlume
