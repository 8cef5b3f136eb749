/*
 * Paints foundation, blush, highlight, contour and the softened skin. The helpers turn vertices
 * into spots, a centre with a gradient frame around it, and the recipes fill those spots with the
 * picked colour at an opacity taken from the slider. Each recipe wipes its layer first, so a
 * slider at 0 clears it. Skin beauty differs in that it fills the layer with a blurred piece of
 * the photo instead of a colour.
 */
#include <cmath>
#include <numbers>

#include "stage/makeup/Recipes.h"

namespace vizlume {
namespace {

using std::numbers::pi;

// Vertices of the left half that place and size the spots.
constexpr int kOuterForehead = 160;
constexpr int kMidForehead = 110;
constexpr int kAboveBrowArch = 156;
constexpr int kAboveBrowHead = 148;
constexpr int kTemple = 213;
constexpr int kNoseRoot = 223;
constexpr int kInnerEyeBag = 251;
constexpr int kUpperNoseRidge = 255;
constexpr int kNoseFoot = 261;
constexpr int kNoseFlank = 262;
constexpr int kNoseRidge = 263;
constexpr int kBesideNoseTip = 270;
constexpr int kUnderNoseTip = 119;
constexpr int kUnderEye = 266;
constexpr int kInnerCheek = 267;
constexpr int kCheekbone = 275;
constexpr int kCheekApple = 287;
constexpr int kBesideNoseWing = 289;
constexpr int kOuterLowerCheek = 298;
constexpr int kLowerCheek = 299;
constexpr int kAboveJowl = 346;
constexpr int kJowl = 352;
constexpr int kBesideChinPad = 384;
constexpr int kUnderLip = 128;
constexpr int kChinPad = 130;

Path wholeFace(const Easel& easel) {
    return Path::circle(easel.at(kUpperNose), easel.model.faceLength);
}

/// The whole distance across the face from a vertex of the left half to its mirror.
double span(const Easel& easel, int vertex) {
    return whole(easel.x(mirror(vertex)) - easel.x(vertex));
}

/// The side of a frame around `centre` that reaches `edge`.
double sideTo(double edge, double centre) {
    // Doubled because the centre lies midway: an edge at 340 and a centre at 300 give 80. The sign
    // is kept, so an edge at 260 gives -80.
    return whole((edge - centre) * 2);
}

Spot wideSpot(Point centre, double width, double height, double angle = 0) {
    return {centre, width, height, width, angle};
}

Spot tallSpot(Point centre, double width, double height, double angle = 0) {
    // The disc takes its radius from the height here and from the width in wideSpot, so the longer
    // side should be the one that is named.
    return {centre, width, height, height, angle};
}

Spot underEyeLight(const Easel& easel, Side side) {
    const auto at = easel.half(side);
    // The two lights are not mirror images: the left one sits at the height of the inner cheek,
    // the right one at that of the nose flank.
    const int level = side == Side::Left ? kInnerCheek : kNoseFlank;
    const Point centre = whole({(at(kUnderEye).x + at(kInnerCheek).x) / 2, at(level).y});
    return tallSpot(centre, sideTo(at(kNoseFlank).x, centre.x), sideTo(at(kInnerCheek).y, at(kInnerEyeBag).y));
}

Spot templeShade(const Easel& easel, Side side) {
    const auto at = easel.half(side);
    const Point centre = whole((at(kOuterForehead) + at(kAboveBrowArch)) / 2);
    // The angles differ by half a turn, which swaps the ends of the gradient. That shows because
    // the stops of a contour stripe are uneven, 64 below its peak and 80 above.
    return wideSpot(centre, sideTo(at(kAboveBrowHead).x, centre.x), sideTo(at(kTemple).y, centre.y),
                    side == Side::Left ? pi / 3 : 4 * pi / 3);
}

Spot noseShade(const Easel& easel, Side side) {
    const auto at = easel.half(side);
    const Point centre =
        whole({(at(kNoseFlank).x + at(kNoseRidge).x) / 2, (at(kNoseFlank).y + at(kUpperNoseRidge).y) / 2});
    const double width = whole(at(kNoseRidge).x - at(kNoseFoot).x);
    const Point along = at(kBesideNoseTip) - at(kNoseRoot);
    // atan2 gives pi / 2 for a line straight down the photo, so subtracting it leaves only the
    // nose's lean from the vertical. The height is not doubled, unlike a side from sideTo.
    return tallSpot(centre, side == Side::Left ? width : std::abs(width), whole(at(kBesideNoseTip).y - centre.y),
                    std::atan2(along.y, along.x) - pi / 2);
}

Spot jawShade(const Easel& easel, Side side) {
    const auto at = easel.half(side);
    const Point centre = whole(at(kJowl));
    // The right side measures its width from kAboveJowl, although its centre stays on kJowl.
    return wideSpot(centre, sideTo(at(kMouthCorner).x, at(side == Side::Left ? kJowl : kAboveJowl).x),
                    sideTo(at(kOuterLowerCheek).y, centre.y));
}

}  // namespace

void paintFoundation(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::Foundation);
    const int strength = easel.state.valGageMakeupFoundation;
    // Foundation stays thin: a slider at 100 gives an opacity of only 0.2.
    if (strength != 0) layer.fill(wholeFace(easel), Color{easel.state.pickedColorFoundation, strength / 100.0 * 0.2});
}

void paintBlush(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::Blush);
    const int strength = easel.state.valGageMakeupBlush;
    if (strength == 0) return;
    for (const Side side : kSides) {
        const auto at = easel.half(side);
        // The frame is tilted by an eighth of pi, 22.5 degrees, in opposite directions on the two
        // cheeks.
        const Spot cheek =
            tallSpot(whole(at(kCheekApple)), 2 * whole(at(kBesideNoseWing).x - at(kCheekApple).x),
                     2 * whole(at(kLowerCheek).y - at(kCheekbone).y), side == Side::Left ? -pi / 8 : pi / 8);
        paintSpot(layer, cheek, easel.state.pickedColorBlush, {{0, strength / 200.0}, {255, 0}});
    }
}

void paintHighlight(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::Highlight);
    const int strength = easel.state.valGageMakeupHighlight;
    if (strength == 0) return;
    const Point forehead = whole(easel.between(kLowerForehead, kMidForehead));
    const Point nose = whole(easel.at(kUpperNose));
    const Spot spots[] = {
        wideSpot(forehead, span(easel, kAboveBrowArch), sideTo(easel.y(kBetweenBrows), forehead.y)),
        tallSpot(nose, span(easel, kNoseRidge), sideTo(easel.y(kUnderNoseTip), nose.y)),
        underEyeLight(easel, Side::Left),
        underEyeLight(easel, Side::Right),
        wideSpot(whole(easel.at(kChinPad)), span(easel, kBesideChinPad), sideTo(easel.y(kChinPad), easel.y(kUnderLip))),
    };
    for (const Spot& spot : spots) {
        paintSpot(layer, spot, easel.state.pickedColorHighlight, {{0, strength / 200.0}, {255, 0}});
    }
}

void paintContour(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::Contour);
    const int strength = easel.state.valGageMakeupContour;
    if (strength == 0) return;
    const Rgb color = easel.state.pickedColorContour;
    const auto stripe = [&](const Spot& spot, double opacity) {
        // Nothing up to 64, the full opacity at 128 and nothing again from 208 on, which makes a
        // band with two soft edges.
        paintSpot(layer, spot, color, {{64, 0}, {128, opacity}, {208, 0}}, Gradient::Kind::Linear);
    };
    for (const Side side : kSides) stripe(templeShade(easel, side), strength / 300.0);
    // Half as strong as the temples: a slider at 60 gives 0.2 there, 0.1 here and 0.3 on the jaw.
    for (const Side side : kSides) stripe(noseShade(easel, side), strength / 600.0);
    for (const Side side : kSides) paintSpot(layer, jawShade(easel, side), color, {{0, strength / 200.0}, {255, 0}});
}

// MakeupRenderer compares this whole number with the last one, so slider values that give the same
// blur count as no change. A face length of 400 and a slider at 50 give 20.
int skinBeautyBlur(const Easel& easel) {
    return toInt(easel.state.valGageMakeupSkinBeauty / 100.0 * (easel.model.faceLength / 10.0));
}

void paintSkinBeauty(const Easel& easel) {
    Drawing& layer = easel.wipe(Skin::SkinBeauty);
    const double blur = skinBeautyBlur(easel);
    if (blur == 0) return;
    // The blur mixes in neighbouring pixels, so the crop reaches past what the mask shows: a blur
    // of 20 adds 11 pixels on each side. Without them the crop's border would affect the visible
    // skin.
    const PixelRect area = easel.shownArea(Skin::SkinBeauty, blur / 2 + 1);
    layer.fill(wholeFace(easel), placedAt(area, blurred(easel.model.photo.cropped(area), {blur, blur})));
}

}  // namespace vizlume
