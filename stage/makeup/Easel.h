#pragma once

#include <initializer_list>
#include <string_view>

#include "app/common/EditState.h"
#include "platform/Numbers.h"
#include "stage/SkinStack.h"

namespace vizlume {

/// What a recipe reads and where it paints: always in photo pixels, on the face at rest. It borrows all three.
struct Easel {
    const EditState& state;
    const FaceModel& model;
    SkinStack& skin;

    Point at(int vertex) const { return model.point(vertex); }
    Point between(int first, int second) const { return (at(first) + at(second)) / 2; }
    double x(int vertex) const { return at(vertex).x; }
    double y(int vertex) const { return at(vertex).y; }
    /// `at` for one side of the face, taking the vertices of the left half.
    auto half(Side side) const {
        return [this, side](int leftVertex) { return at(onSide(side, leftVertex)); };
    }
    /// From the vertex `left` across to its mirror, and from the height of `top` down to that of `bottom`.
    PixelRect boxAcross(int left, int top, int bottom) const;
    Path outline(std::string_view type) const;

    /// The drawing of a layer or of its mask, emptied.
    Drawing& wipe(Skin layer) const;
    Drawing& wipeMask(Skin layer) const;

    /// The pixels of the photo that the layer's mask can show, and `margin` more around them.
    PixelRect shownArea(Skin layer, double margin = 0) const;
};

/// A disc of one colour that fades as its gradient frame says; see Gradient.
struct Spot {
    Point centre;
    double width;
    double height;
    double radius;
    double angle = 0;
};

struct OpacityStop {
    double position;  ///< 0 to 255
    double opacity;
};

void paintSpot(Drawing& layer, const Spot& spot, Rgb color, std::initializer_list<OpacityStop> stops,
               Gradient::Kind kind = Gradient::Kind::Radial);

/// A fill with `pixels`, which belong at `area` of the photo.
inline BitmapPaint placedAt(const PixelRect& area, Bitmap pixels) {
    return {std::move(pixels), {double(area.x), double(area.y)}};
}

/// An image of the asset group `cosmetics`.
Bitmap loadCosmetic(std::string_view name);

}  // namespace vizlume
