#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume::portrait {
namespace {

constexpr Relief kClothFolds[] = {
    {{112, 262, 48, 6, 104, 5}, -3.5}, {{98, 280, 40, 7, 112, -3}, 2.5}, {{128, 235, 34, 4, 96, 3}, -2.5},
    {{58, 236, 34, 6, -38, -5}, 1.4},  {{0, 285, 22, 46}, -3},           {{96, 186, 26, 4, 58, 3}, -1.2},
};

/// The height of knitted stitches, from 0 to 1, in columns `pitch` millimetres apart.
double knit(double across, double along, double pitch) {
    const double column = std::abs(std::sin(across / pitch * kPi));
    return column * (0.75 + 0.25 * std::sin((along / pitch * 1.3 + column * 0.6) * 2 * kPi));
}

}  // namespace

Surface makeNeck(const Person& person) {
    Surface neck(person.figure.outline, person.figure.depths);
    neck.sculpt(person.figure.reliefs);
    addSkin(neck, person.complexion);
    const Tint tints[] = {{{0, 125, 70, 45}, {0.95, 0.93, 0.9}}};
    neck.glaze(tints);
    return neck;
}

Surface makeClothes(const Figure& figure, const Surface& neck) {
    constexpr double kThickness = 2;
    const Curve neckline = figure.neckline.resampled(28);
    Surface cloth = neck;
    cloth.depth = neck.depth.blurred(3.5);
    cloth.sculpt(kClothFolds);
    cloth.area.each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        const double inside = neckline.offsetOf({std::abs(at.x), at.y});
        // The cloth stands a little above the shoulders.
        cloth.cover(x, y) = neck.cover.nearest(x, y + int(kThickness * kPixelsPerMm)) * ramp(-0.3, 0.3, inside);
        const double onCollar = ramp(0.4, -0.4, inside - figure.collarWidth);
        const double seam = falloff(inside - figure.collarWidth, 0.9);
        const double drape = 2.2 * noise(at.x / 26 + at.y / 90, at.y / 70, 40) * ramp(5, 50, inside);
        cloth.depth(x, y) += kThickness * ramp(-1.5, 1.5, inside) + 0.6 * onCollar - 0.6 * seam + drape;

        const double wale = at.x * (1 + 0.0006 * (300 - at.y)) + 0.5 * drape + 0.2 * mottle(at, 5, 41);
        const double rib = std::atan2(at.x, at.y - figure.neckline.back().y + 15) * 62;
        const double stitch = mix(knit(wale, at.y, 1.5), knit(rib, inside, 1.9), onCollar);
        const double heather = 0.1 * noise(at.x / 2.2, at.y / 0.5, 42) + 0.1 * mottle(at, 0.5, 43);
        cloth.albedo(x, y) = figure.cloth * ((0.82 + 0.3 * stitch + heather) * (1 - 0.3 * seam));
        cloth.grain(x, y) = 0.08 * stitch;
        cloth.gloss(x, y) = 0;
    });
    return cloth;
}

}  // namespace vizlume::portrait
