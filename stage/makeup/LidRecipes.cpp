#include "stage/makeup/Recipes.h"

namespace vizlume {
namespace {

/// Where the box around both eye bags begins.
constexpr int kOuterSocket = 214;

}  // namespace

void paintDoubleEyelid(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::EyeFutae);
    const int strength = easel.state.valGageSimulationSurgeryEyesFutae;
    if (strength == 0) return;
    const double thickness = easel.model.faceLength / 300.0;
    layer.stroke(easel.outline("Futae"), {thickness, {0x372411, 0.6 * strength / 100}});
    easel.skin.layer(Skin::EyeFutae)
        .setFilter(DropShadow{
            .offset = {0, 1}, .color = {0x58371D, 0.7}, .blur = {2 * thickness, 3 * thickness}, .strength = 2});
}

void paintEyeBags(const Easel& easel) {
    for (const Skin layer : {Skin::EyeEyeBagsBlack, Skin::EyeEyeBagsWhite, Skin::EyeEyeBagsDelete}) easel.wipe(layer);
    const int depth = easel.state.valGageSimulationSurgeryEyesEyeBags;
    if (depth == 0) return;

    const PixelRect box = easel.boxAcross(kOuterSocket, kBrowBaseRow[1], kLowerNose);
    const Bitmap skin = easel.model.photo.cropped(box);
    const auto show = [&](Skin layer, std::string_view outline, Bitmap pixels, double opacity) {
        easel.wipeMask(layer).fill(easel.outline(outline), Color{});
        easel.wipe(layer).drawBitmap(std::move(pixels), Matrix::translation(box.x, box.y));
        easel.skin.layer(layer).setAlpha(opacity);
    };
    if (depth < 0) {
        const double blur = -depth / 50.0 * 8;
        return show(Skin::EyeEyeBagsDelete, "EyeBagsDelete", blurred(skin, {blur, blur}), 1);
    }

    // A light bulge lies over a slightly larger dark one, whose rim stays as the shadow. Both act on the distance to
    // white, which is short on light skin, so they are made stronger there.
    const double amount = (depth * 4 - 10) / 100.0 / (255 - (easel.state.averageColorLuminance * 0.25 + 150));
    show(Skin::EyeEyeBagsBlack, "EyeBagsBlack", transformed(skin, ColorTransform::tint(0xFFFFFF, -20 * amount)), 0.8);
    show(Skin::EyeEyeBagsWhite, "EyeBagsWhite", transformed(skin, ColorTransform::tint(0xFFFFFF, 17 * amount)), 0.7);
}

}  // namespace vizlume
