#include <algorithm>

#include "platform/Canvas.h"
#include "stage/makeup/PhotoTeeth.h"
#include "stage/makeup/Recipes.h"

namespace vizlume {
namespace {

Path lipCircle(const Easel& easel) {
    const double width = easel.x(mirror(kMouthCorner)) - easel.x(kMouthCorner);
    const double height = easel.y(kLowerLipBottom) - easel.y(kUpperLipTop);
    return Path::circle(whole(easel.between(kUpperLipSeam, kLowerLipSeam)), whole(std::max(width, height) * 2));
}

/// Raises the contrast about mid-grey, by half at full strength.
ColorTransform gloss(int strength) {
    return ColorTransform::tint(0x808080, -strength / 100.0 * 0.5);
}

}  // namespace

void paintLipstickAndGloss(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::Lipstick);
    const int strength = easel.state.valGageMakeupLipstick;
    if (strength == 0) return;
    layer.fill(lipCircle(easel), Color{easel.state.pickedColorLipstick, strength / 200.0});

    // The tinted lips are taken from the photo itself, so they hide whatever the lower layers have put there.
    const PixelRect area = easel.shownArea(Skin::Lipstick);
    Bitmap lips = easel.model.photo.cropped(area);
    {
        Canvas canvas(lips);
        canvas.state.transform = Matrix::translation(-area.x, -area.y);
        layer.replay(canvas);
    }
    // Teeth between the lips keep the photo's own colour, wherever the inner lip lines lie.
    Bitmap glossy = transformed(std::move(lips), gloss(easel.state.valGageMakeupLipGloss));
    glossy = withPhotoTeethKept(std::move(glossy), easel.model.photo, area, photoTeeth(easel.model, area));
    layer.fill(lipCircle(easel), placedAt(area, std::move(glossy)));
}

void paintLipliner(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::Lipliner);
    const int strength = easel.state.valGageMakeupLipliner;
    if (strength == 0) return;
    const Color color{easel.state.pickedColorLipliner, strength / 200.0};
    const PixelRect area = easel.shownArea(Skin::Lipliner);
    Bitmap liner = photoTeeth(easel.model, area);
    if (liner.empty()) return layer.fill(lipCircle(easel), color);
    // None on the teeth between the lips.
    const Pixel pixel = makePixel(color.rgb, toInt(color.alpha * 255 + 0.5));
    for (Pixel& share : liner.mutablePixels()) share = scalePixel(pixel, 255 - alphaOf(share));
    layer.fill(lipCircle(easel), placedAt(area, std::move(liner)));
}

}  // namespace vizlume
