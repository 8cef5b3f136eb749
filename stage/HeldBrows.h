#pragma once

#include <array>
#include <optional>
#include <vector>

#include "geometry/FaceVertices.h"
#include "platform/Bitmap.h"
#include "platform/Drawing.h"
#include "stage/FacePose.h"
#include "stage/LidSkin.h"

namespace vizlume {

/// A closing lid pulls the rows above it down with it, and the skin between the brow and the lid would show whatever
/// lies there, the lower edge of a brow or a glasses' frame, stretched over the lid. This keeps that skin where it is
/// as far down as a slice of plain skin, which it finds on the photo at rest, and lets that slice alone take up the
/// stretch; what lies below it moves with the lid. Where the stretch is still large, it lays smooth skin over it.
class HeldBrows {
public:
    HeldBrows() = default;
    /// Finds the slices.
    HeldBrows(const Bitmap& photo, const FacePose& rest);

    // Rows of a Stretch.
    static constexpr int kUnder = 1;
    static constexpr int kCrease = 2;

    /// Where, in the photo's pixels, a column of a closing lid takes its texture from.
    struct Stretch {
        std::array<int, 5> vertices;    ///< the rows', from the brow's lower edge down to the lash line
        std::array<double, 5> texture;  ///< the y of each
        double scale;                   ///< of the face here against the photo
        bool moved = false;             ///< whether any of them differs from the photo at rest
    };
    /// By side, then column; none where a lid is as open as at rest.
    using Stretches = std::array<std::array<std::optional<Stretch>, kUnderBrowRow.size()>, 2>;

    /// The slice of skin in a column of the lid, found at rest.
    struct Slice {
        double y = 0;  ///< of the middle, in the photo
        double halfWidth = 0, halfHeight = 0;
        Point below;         ///< where the skin under the eye is
        bool found = false;  ///< false where the crease lies on the row under the brow, or above it
    };

    /// Where the lids of `pose` take their texture from; worked out once a frame for both of the following.
    Stretches stretches(const FacePose& rest, const FacePose& pose) const;
    /// Takes the texture coordinates `uvs` of the skin (u, v for each vertex) and gives those for the pose of
    /// `stretches`. They are unchanged while the lids are as open as at rest.
    std::vector<double> applied(std::vector<double> uvs, const Stretches& stretches) const;
    /// Texture stretched to many times its height shows every hair and pore in it as a streak down the lid, and where
    /// the brow comes down to the crease there is no skin to stretch. This lays smooth skin over the stretch: the
    /// slice's, smoothed along the lid and taken from `texture`, the photo as drawn, and below a brow that left no
    /// slice of skin, nearer the colour of the skin under the eye. It has the fine grain of the skin under the eye,
    /// mirrored, which has not been stretched.
    void drawLidSkin(Drawing& drawing, const Bitmap& texture, const FacePose& rest, const FacePose& pose,
                     const Stretches& stretches) const;

private:
    std::optional<Stretch> stretchOf(Side side, int column, const FacePose& rest, const FacePose& pose) const;

    /// By side, then column.
    std::array<std::array<Slice, kUnderBrowRow.size()>, 2> _slices{};
    /// By side: how far the smooth skin takes the colour of the skin under the eye, from 0 to 1.
    std::array<double, 2> _towardsSkin{};
    /// By side: the grain of the skin under the eye.
    std::array<SkinGrain, 2> _grain;
    int _width = 0;
    int _height = 0;
};

}  // namespace vizlume
