/*
 * Paints eye shadow, eye liner and lashes on both eyes. Each recipe wipes what it owns before it
 * looks at its slider, so a value of 0 erases the earlier painting. For shadow and lashes the lid
 * meshes are drawn into the mask with a cosmetic image, and the layer gets plain colour or soft
 * spots, so the image gives the shape and the layer the colour.
 */
#include <cmath>

#include "app/common/Helpers.h"
#include "stage/makeup/Recipes.h"

namespace vizlume {
namespace {

// Vertices of the left half that place and size the spots.
constexpr int kOuterIris = 401;
constexpr int kInnerIris = 407;
constexpr int kLowerIris = 405;
constexpr int kUnderBrowArch = 192;
constexpr int kUnderBrowHead = 205;
constexpr int kTemple = 213;
constexpr int kInnerSocket = 220;
constexpr int kEyeBagTop = 250;
constexpr int kEyeBagBottom = 259;

/// By shape index: the picker begins with the most natural style.
constexpr std::string_view kLashImages[][2] = {
    {"eyelush05u", "eyelush05b"}, {"eyelush04u", "eyelush04b"}, {"eyelush03u", "eyelush03b"},
    {"eyelush02u", "eyelush02b"}, {"eyelush01u", "eyelush01b"},
};

TexturedMesh onUpperLids(const LidStrips& strips, std::string_view image) {
    return {loadCosmetic(image), strips.getVertices2dUpper(), strips.getIndicesUpper(), strips.getUvtDataUpper()};
}

TexturedMesh onLowerLids(const LidStrips& strips, std::string_view image) {
    return {loadCosmetic(image), strips.getVertices2dBottom(), strips.getIndicesBottom(), strips.getUvtDataBottom()};
}

/// A spot around a point of the iris that reaches the inner end of the socket and up to `top`.
Spot lidSpot(const Easel& easel, Side side, int iris, int top) {
    const Point centre = whole(easel.at(onSide(side, iris)));
    // The difference runs the other way on the right half of the face. With the centre at 100 and
    // the socket at 140 the width is 80, and the radius is the same 80, twice the half width,
    // which leaves the gradient room to fade.
    const double width = MyAbs::retInt((easel.x(onSide(side, kInnerSocket)) - centre.x) * 2);
    const double height = MyAbs::retInt((easel.y(onSide(side, top)) - centre.y) * 2);
    return {centre, width, height, width};
}

}  // namespace

void paintUpperEyeShadows(const Easel& easel) {
    Drawing& mask = easel.wipeMask(Skin::EyeShadowBasePoint);
    Drawing& layer = easel.wipe(Skin::EyeShadowBasePoint);
    const EditState& state = easel.state;
    // Both shadows share this layer, so it stays empty only when both sliders are 0, and moving
    // either one repaints the two.
    if (state.valGageMakeupEyeShadowBase == 0 && state.valGageMakeupEyeShadowPoint == 0) return;
    mask.drawMesh(onUpperLids(easel.model.eyeShadow, "eyeShadowMaskU"));

    const auto shade = [&](int iris, int top, Rgb color, double opacity, double fadedAt) {
        for (const Side side : kSides) {
            // The opacity holds from the centre to position 142 and then falls to nothing at
            // `fadedAt`; a slider at 100 gives 0.5.
            paintSpot(layer, lidSpot(easel, side, iris, top), color, {{0, opacity}, {142, opacity}, {fadedAt, 0}});
        }
    };
    shade(kOuterIris, kUnderBrowArch, state.pickedColorEyeShadowBase, state.valGageMakeupEyeShadowBase / 200.0, 255);
    // Painted second so that it lies over the base colour, and faded out earlier, at 224 instead
    // of 255.
    shade(kInnerIris, kUnderBrowHead, state.pickedColorEyeShadowPoint, state.valGageMakeupEyeShadowPoint / 200.0, 224);
}

void paintUnderEyeShadow(const Easel& easel) {
    Drawing& mask = easel.wipeMask(Skin::EyeShadowUnder);
    Drawing& layer = easel.wipe(Skin::EyeShadowUnder);
    const int strength = easel.state.valGageMakeupEyeShadowUnder;
    if (strength == 0) return;
    mask.drawMesh(onLowerLids(easel.model.eyeShadow, "eyeShadowMaskB"));

    for (const Side side : kSides) {
        const auto at = easel.half(side);
        const Point centre = whole(at(kLowerIris));
        const double width = MyAbs::retInt(at(kTemple).x - at(kBesideInnerEyeCorner).x);
        // The distance from the centre to the middle of the eye bag counts four times: with bag
        // heights 250 and 270 and a centre at 240, 20 becomes 40 and then 80.
        const double height = 2.0 * MyAbs::retInt(((at(kEyeBagTop).y + at(kEyeBagBottom).y) / 2 - centre.y) * 2);
        // At strength 60 the opacity falls from 0.2 in the centre to 0.1 at 228, then quickly to 0
        // at 254.
        paintSpot(layer, {centre, width, height, width}, easel.state.pickedColorEyeShadowUnder,
                  {{0, strength / 300.0}, {228, strength / 600.0}, {254, 0}});
    }
}

void paintEyeLiner(const Easel& easel) {
    // Only the drawing is wiped; this recipe leaves the layer's mask as it stands.
    Drawing& layer = easel.wipe(Skin::EyeLiner);
    const int strength = easel.state.valGageMakeupEyeLiner;
    if (strength == 0) return;
    for (const Side side : kSides) {
        const Point centre = whole(easel.at(onSide(side, kEyeCentre)));
        layer.fill(Path::circle(centre, whole(easel.x(onSide(side, kInnerSocket)) - centre.x)),
                   Color{easel.state.pickedColorEyeLiner, strength / 100.0});
    }
}

void paintEyeLashes(const Easel& easel) {
    Drawing& mask = easel.wipeMask(Skin::EyeLashes);
    Drawing& layer = easel.wipe(Skin::EyeLashes);
    const int strength = easel.state.valGageMakeupEyeLashes;
    const int shape = easel.state.pickedShapeIdxEyeLashes;
    // The shape indexes kLashImages below, so an index outside the table ends here with mask and
    // layer both empty.
    if (strength == 0 || shape < 0 || shape >= std::ssize(kLashImages)) return;
    mask.drawMesh(onUpperLids(easel.model.eyeLashes, kLashImages[shape][0]));
    mask.drawMesh(onLowerLids(easel.model.eyeLashes, kLashImages[shape][1]));
    // One disc around the upper nose colours both eyes, since the lash images in the mask pick out
    // what shows.
    layer.fill(Path::circle(easel.at(kUpperNose), easel.model.faceLength / 2.0),
               Color{easel.state.pickedColorEyeLashes, strength / 100.0});
}

}  // namespace vizlume
