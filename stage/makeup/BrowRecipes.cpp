#include <cstdint>

#include "platform/Canvas.h"
#include "stage/makeup/Recipes.h"

namespace vizlume {
namespace {

/// For the shape indices from 1 on; 0 keeps the face's own brows.
constexpr std::string_view kBrowImages[] = {
    "eyebrow_f01", "eyebrow_f02", "eyebrow_f03", "eyebrow_f04", "eyebrow_f05", "eyebrow_f06",
    "eyebrow_f07", "eyebrow_f08", "eyebrow_f09", "eyebrow_m01", "eyebrow_m02", "eyebrow_m03",
    "eyebrow_m04", "eyebrow_m05", "eyebrow_m06", "eyebrow_m07", "eyebrow_m08",
};

// The vertices that bound the box around both brows.
constexpr int kAboveBrowTail = 163;
constexpr int kEyeLevel = 211;

Path browCircle(const Easel& easel) {
    return Path::circle(easel.at(kBetweenBrows), easel.model.faceLength / 2.0);
}

/// An opaque window of `src`: white where that is transparent or ends.
Bitmap clip(const Bitmap& src, const PixelRect& window) {
    return src.cropped(window, kWhite);
}

/// The mean red, green and blue of an opaque bitmap's pixels that are not black, added: 0 to 765.
int getAverageBrightness2(const Bitmap& bmd) {
    std::int64_t red = 0, green = 0, blue = 0, count = 0;
    for (const Pixel pixel : bmd.pixels()) {
        red += redOf(pixel);
        green += greenOf(pixel);
        blue += blueOf(pixel);
        count += rgbOf(pixel) != 0;
    }
    return count == 0 ? 0 : static_cast<int>(red / count + green / count + blue / count);
}

/// The box with the forehead's skin drawn down over the brows, and softened.
Bitmap browlessSkin(const FaceModel& model, const PixelRect& box) {
    Bitmap skin(box.width, box.height, kWhite);
    rasterise(skin, skin.rect(), {model.photo, model.browFree2d, skinTriangles(), model.uvtData},
              Matrix::translation(-box.x, -box.y));
    const double blur = model.faceLength / 10.0;
    return blurred(skin, {blur, blur});
}

/// The box's dark pixels, which are taken for hairs, and nothing of the rest.
Bitmap browHairs(const FaceModel& model, const PixelRect& box) {
    Bitmap hairs = clip(model.photo, box);
    const double lightest = getAverageBrightness2(hairs) * 9 / 10.0;
    for (Pixel& pixel : hairs.mutablePixels()) {
        if (redOf(pixel) + greenOf(pixel) + blueOf(pixel) > lightest) pixel = kTransparent;
    }
    return hairs;
}

}  // namespace

void paintEyeBrows(const Easel& easel) {
    Drawing& oldBrows = easel.wipe(Skin::EyeBrowsDel);
    Drawing& newBrows = easel.wipe(Skin::EyeBrowsAdd);
    Drawing& newShape = easel.wipeMask(Skin::EyeBrowsAdd);
    const int strength = easel.state.valGageMakeupEyeBrows;
    const int shape = easel.state.pickedShapeIdxEyeBrows;
    const Rgb color = easel.state.pickedColorEyeBrows;
    const FaceModel& model = easel.model;
    const PixelRect box = easel.boxAcross(kAboveBrowTail, kAboveBrowTail, kEyeLevel);

    if (shape >= 1 && shape <= std::ssize(kBrowImages)) {
        oldBrows.fill(browCircle(easel), placedAt(box, browlessSkin(model, box)));
        newShape.drawMesh({loadCosmetic(kBrowImages[shape - 1]), model.eyeBrows.getVertices2d(),
                           model.eyeBrows.getIndices(), model.eyeBrows.getUvtData()});
        newBrows.fill(browCircle(easel), Color{color, strength / 100.0});
    } else if (strength != 0) {
        const ColorTransform dye = ColorTransform::tint(color, strength / 400.0);
        oldBrows.fill(browCircle(easel), placedAt(box, transformed(browHairs(model, box), dye)));
    }
}

}  // namespace vizlume
