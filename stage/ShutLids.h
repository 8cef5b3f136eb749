#pragma once

#include <array>
#include <vector>

#include "geometry/RoundedSkin.h"
#include "platform/Bitmap.h"
#include "platform/Drawing.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// A closing lid draws the skin between the brow and the lashes stretched down over the eye, and with it whatever lies
/// there: the brow's lower edge, a crease, a frame. What a shut eye should show there is the skin around it. This makes
/// that skin once for each texture, for each eye: the area that the shut lid covers, filled smoothly from the skin
/// around its rim and given the fine grain of the skin under the eye. What in that area is not skin stays: the brow and
/// a frame where the photo has them, and the lashes where the lid takes them. It is drawn on the lid's own triangles,
/// so it follows turns and expressions, and shows as far as the lid is shut.
class ShutLids {
public:
    ShutLids() = default;
    /// For `model` drawn with `texture`, the photo as painted, on `skin`.
    ShutLids(const Bitmap& texture, const FaceModel& model, const RoundedSkin& skin);

    /// Whether these were made for this texture of a face with this rest pose.
    bool isFor(const Bitmap& texture, const FacePose& rest) const;
    /// Over the skin of `pose`, whose rounded vertices lie at `positions` (x, y for each).
    void draw(Drawing& drawing, const FacePose& pose, const std::vector<double>& positions) const;

private:
    struct Lid {
        Bitmap skin;
        std::vector<int> vertices;  ///< of the rounded skin, those that the lid's triangles use
        std::vector<int> indices;   ///< three for each triangle, into `vertices`
        std::vector<double> uvs;    ///< u, v for each of `vertices`, on `skin`
    };

    Bitmap _texture;
    std::vector<double> _rest;
    std::array<Lid, 2> _lids;
};

}  // namespace vizlume
